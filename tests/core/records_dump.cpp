#include "records_dump.h"

#include <cstdio>
#include <string_view>

#include "feed/records.h"

namespace {

// "name value" pairs on one indented line.
class Line {
public:
    explicit Line(std::string& out, int indent = 2) : out_(out) { out_.append(indent, ' '); }
    ~Line() { out_ += '\n'; }

    Line& text(const char* name, std::string_view value) { return field(name, Quoted(value)); }
    Line& number(const char* name, double value) { return field(name, Format("%.6g", value)); }
    Line& whole(const char* name, long long value) { return field(name, Format("%lld", value)); }
    Line& fixed(const char* name, double value, int decimals) {
        return field(name, Format("%.*f", decimals, value));
    }

private:
    template <typename... Args>
    static std::string Format(const char* format, Args... args) {
        char buffer[64];
        const int n = std::snprintf(buffer, sizeof buffer, format, args...);
        return n < 0 ? std::string("?") : std::string(buffer, static_cast<std::size_t>(n));
    }
    Line& field(const char* name, const std::string& value) {
        if (!first_) out_ += ' ';
        first_ = false;
        out_ += name;
        out_ += ' ';
        out_ += value;
        return *this;
    }

    std::string& out_;
    bool first_ = true;
};

void Dump_row(std::string& out, int row, const StationData& r) {
    out += "row " + std::to_string(row) + " " + Quoted(r.id.view()) + "\n";
    Line(out).text("city", r.city.view()).text("neighborhood", r.neighborhood.view());
    Line(out).text("url", r.url.view()).text("url_text", r.url_text.view());
    {
        Line line(out);
        if (r.obs_time == No_obs_time)
            line.text("obs_time", "none");
        else
            line.whole("obs_time", r.obs_time);
        line.text("date_text", r.date_text.view())
            .text("time_text", r.time_text.view())
            .fixed("age_hours", r.age_hours, 4)
            .number("tz_hours", r.tz_hours);
    }
    Line(out)
        .number("lat", r.lat)
        .number("lon", r.lon)
        .fixed("distance", r.distance, 3)
        .fixed("distance_mi", r.distance_mi, 3);
    Line(out)
        .number("temp", r.temp)
        .number("temp_f", r.temp_f)
        .number("dewpoint", r.dewpoint)
        .number("dewpoint_f", r.dewpoint_f)
        .number("humidity", r.humidity)
        .number("humidity_pct", r.humidity_pct);
    Line(out)
        .text("wind_dir_name", r.wind_dir_name.view())
        .number("wind_dir", r.wind_dir)
        .number("wind", r.wind)
        .number("wind_mph", r.wind_mph)
        .number("gust", r.gust)
        .number("gust_mph", r.gust_mph);
    Line(out)
        .number("baro", r.baro)
        .number("baro_in", r.baro_in)
        .number("rain_rate", r.rain_rate)
        .number("rain_rate_in", r.rain_rate_in)
        .number("wind_chill", r.wind_chill)
        .number("heat_index", r.heat_index);
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Dump_records() {
    std::string out;
    out += "location\n";
    Line(out).text("City", City.view()).text("State", State.view()).text("Ctry", Ctry.view());
    Line(out).text("Country", Country.view()).text("Zip", Zip.view()).text("International",
                                                                          International.view());
    Line(out).number("Lat", Lat).number("Lon", Lon).text("TZName", TZName.view());
    Line(out).text("Nexrad", Nexrad.view()).text("Radregion", Radregion.view());

    out += "conditions\n";
    Line(out).text("Cicon", Cicon.view()).text("Cconds", Cconds.view()).whole("Ciconno", Ciconno);

    out += "climate\n";
    const Climate_record& c = ClimateData;
    Line(out)
        .number("average_high", c.average_high)
        .number("average_low", c.average_low)
        .number("record_high", c.record_high)
        .number("record_low", c.record_low);
    Line(out)
        .whole("record_high_year", c.record_high_year)
        .whole("record_low_year", c.record_low_year)
        .text("month_precip", c.month_precip.view())
        .text("year_precip", c.year_precip.view());

    out += "forecast\n";
    for (int d = 1; d <= Forecast_days; ++d) {
        Line(out)
            .whole("day", d)
            .text("Fday", Fday[d].view())
            .text("Fhi", Fhi[d].view())
            .text("Flo", Flo[d].view())
            .text("Ficon", Ficon[d].view())
            .text("Fconds", Fconds[d].view());
    }

    out += "clock\n";
    Line(out).text("Datestr", Datestr.view()).text("Timestr", Timestr.view());

    out += "stations No_rows " + std::to_string(No_rows) + "\n";
    for (int row = 1; row <= No_rows; ++row) Dump_row(out, row, MesoData[row]);
    return out;
}

std::string Dump_almanac_readouts(const Almanac_readouts& a) {
    std::string out = "almanac readouts\n";
    Line(out)
        .text("average_high", a.average_high.view())
        .text("average_low", a.average_low.view())
        .text("record_high", a.record_high.view())
        .text("record_low", a.record_low.view());
    Line(out)
        .text("record_high_year", a.record_high_year.view())
        .text("record_low_year", a.record_low_year.view())
        .text("month_precip", a.month_precip.view())
        .text("year_precip", a.year_precip.view());
    return out;
}
