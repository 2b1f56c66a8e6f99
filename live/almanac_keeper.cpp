#include "live/almanac_keeper.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <malloc.h>

#include "live/units.h"

namespace nimbrel_live {

namespace {

// The archive's first year, and the days the forecast API keeps past.
constexpr int kArchiveFrom = 1940;
constexpr int kPastDays = 92;
// A place whose sources failed is not asked again sooner than this.
constexpr std::time_t kRetryAfterFailure = 30 * 60;
constexpr std::size_t kLargeAnswer = 256 * 1024;

std::string hash_text(const std::string& text) {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a, 64 bits
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::string place_of_key(double lat, double lon) { return feed_number(lat, 2) + "," + feed_number(lon, 2); }

std::string coordinates_query(double lat, double lon) {
    return "latitude=" + feed_number(lat, 2) + "&longitude=" + feed_number(lon, 2);
}

std::optional<Daily_series> daily_answer(Source& source, const std::string& path, std::time_t now) {
    const Fetched fetched = source.get(path, now);
    if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
    auto series = fetched.status == 200 ? read_daily_series(fetched.body) : std::nullopt;
    if (!series) source.unreadable(now);
    if (fetched.body.size() > kLargeAnswer) malloc_trim(0);
    return series;
}

std::string precipitation_text(long day, const Precipitation& p) {
    const auto value = [](const Reading& v) { return v ? feed_number(v, 4) : std::string("NA"); };
    return "nimbrel precipitation 1\n" + date_text(civil_from_days(day)) + " " + value(p.month_in) + " " +
           value(p.year_in) + "\n";
}

bool read_precipitation(const std::string& text, long& day, Precipitation& p) {
    std::istringstream in(text);
    std::string header, date, month, year;
    if (!std::getline(in, header) || header != "nimbrel precipitation 1" || !(in >> date >> month >> year))
        return false;
    const auto d = read_date(date);
    if (!d) return false;
    const auto number = [](const std::string& word, Reading& out) {
        if (word == "NA") return true;
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (end == word.c_str() || *end != '\0') return false;
        out = v;
        return true;
    };
    if (!number(month, p.month_in) || !number(year, p.year_in)) return false;
    day = days_of(*d);
    return true;
}

}  // namespace

Almanac_keeper::Almanac_keeper(Source& archive, Source& recent, std::string folder)
    : archive_(archive), recent_(recent), folder_(std::move(folder)) {
    if (!folder_.empty()) ::mkdir(folder_.c_str(), 0700);
    worker_ = std::thread([this] { work(); });
}

Almanac_keeper::~Almanac_keeper() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

std::string Almanac_keeper::file_key(const Place& place) { return hash_text(place_of_key(place.lat, place.lon)); }

std::string Almanac_keeper::path(const std::string& name) const { return folder_ + "/" + name; }

std::optional<std::string> Almanac_keeper::read(const std::string& name) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Almanac_keeper::write(const std::string& name, const std::string& text) const {
    if (folder_.empty()) return;
    const std::string part = path(name) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::remove(part.c_str());
            return;
        }
    }
    std::rename(part.c_str(), path(name).c_str());
}

std::vector<std::string> Almanac_keeper::lines(const Place& place, Civil_date today, std::time_t now,
                                               std::chrono::milliseconds wait) {
    const std::string key = file_key(place);
    const long day = days_of(today);
    std::unique_lock<std::mutex> lock(mutex_);
    Known& k = known_[key];
    const auto complete = [&] {
        return k.climate && k.climate->made_in == today.year && k.precipitation && k.precipitation_day == day;
    };
    if (!complete() && !k.queued && now - k.failed_at >= kRetryAfterFailure) {
        k.queued = true;
        jobs_.push_back({key, place.lat, place.lon, today, now});
        changed_.notify_all();
        const int done = k.done;
        changed_.wait_for(lock, wait, [&] { return k.done > done; });
    }
    if (!k.climate) return {};
    const Climate_day& c = k.climate->days[static_cast<std::size_t>(calendar_index(today.month, today.day))];
    const Precipitation none;
    return almanac_lines(c, k.precipitation && k.precipitation_day == day ? *k.precipitation : none);
}

void Almanac_keeper::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        const Job job = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        run(job);
        lock.lock();
    }
}

void Almanac_keeper::run(const Job& job) {
    const std::string climate_file = "climate-" + job.key + ".txt";
    const std::string precipitation_file = "precipitation-" + job.key + ".txt";
    const long day = days_of(job.today);
    std::optional<Climate> climate;
    std::optional<Precipitation> precipitation;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Known& k = known_[job.key];
        if (k.climate && k.climate->made_in == job.today.year) climate = k.climate;
        if (k.precipitation && k.precipitation_day == day) precipitation = k.precipitation;
    }
    bool failed = false;
    if (!climate) {
        if (auto text = read(climate_file)) {
            climate = read_climate_file(*text);
            if (climate && climate->made_in != job.today.year) climate.reset();
        }
        if (!climate) {
            climate = fetch_climate(job);
            if (climate) write(climate_file, climate_file_text(*climate));
            else failed = true;
        }
    }
    if (!precipitation) {
        long kept_day = 0;
        Precipitation kept;
        if (auto text = read(precipitation_file); text && read_precipitation(*text, kept_day, kept) && kept_day == day)
            precipitation = kept;
        if (!precipitation) {
            precipitation = fetch_precipitation(job);
            if (precipitation) write(precipitation_file, precipitation_text(day, *precipitation));
            else failed = true;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Known& k = known_[job.key];
        if (climate) k.climate = std::move(climate);
        if (precipitation) {
            k.precipitation = precipitation;
            k.precipitation_day = day;
        }
        if (failed) k.failed_at = job.now;
        k.queued = false;
        ++k.done;
    }
    changed_.notify_all();
}

std::optional<Climate> Almanac_keeper::fetch_climate(const Job& job) {
    const std::string last = date_text({job.today.year - 1, 12, 31});
    const std::string path = "/v1/archive?" + coordinates_query(job.lat, job.lon) + "&start_date=" +
                             std::to_string(kArchiveFrom) + "-01-01&end_date=" + last +
                             "&daily=temperature_2m_max,temperature_2m_min&timezone=auto";
    const auto series = daily_answer(archive_, path, job.now);
    if (!series) return std::nullopt;
    Climate climate = climate_of(*series, job.today.year);
    return climate;
}

std::optional<Precipitation> Almanac_keeper::fetch_precipitation(const Job& job) {
    const std::string place = coordinates_query(job.lat, job.lon);
    const auto recent = daily_answer(recent_,
                                     "/v1/forecast?" + place + "&daily=precipitation_sum&past_days=" +
                                         std::to_string(kPastDays) + "&forecast_days=1&timezone=auto",
                                     job.now);
    if (!recent) return std::nullopt;
    const long year_start = days_from_civil(job.today.year, 1, 1);
    std::optional<Daily_series> older;
    if (recent->first_day > year_start) {
        const std::string path = "/v1/archive?" + place + "&start_date=" + date_text(civil_from_days(year_start)) +
                                 "&end_date=" + date_text(civil_from_days(recent->first_day - 1)) +
                                 "&daily=precipitation_sum&timezone=auto";
        older = daily_answer(archive_, path, job.now);
        if (!older) return std::nullopt;
    }
    return precipitation_to_date(*recent, older ? &*older : nullptr, job.today);
}

}  // namespace nimbrel_live
