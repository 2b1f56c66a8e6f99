#include "live/pictures.h"

#include <cctype>

#include "service/shared/canvas.h"
#include "service/shared/gif_encoder.h"
#include "service/shared/text_utils.h"

namespace nimbrel_live {

namespace {

using nimbrel_service::ends_with;
using nimbrel_service::starts_with;

constexpr std::string_view kMapFolder = "data/640x480/";

constexpr const char* kRadarService = "https://radar.weather.gov";
constexpr const char* kForecastMaps = "https://graphical.weather.gov";
constexpr const char* kPredictionCenter = "https://www.wpc.ncep.noaa.gov";
constexpr const char* kClimateCenter = "https://www.cpc.ncep.noaa.gov";
constexpr const char* kSatellites = "https://cdn.star.nesdis.noaa.gov";
constexpr const char* kStormCenter = "https://www.spc.noaa.gov";
constexpr const char* kHurricaneCenter = "https://www.nhc.noaa.gov";
constexpr const char* kWarningsMap = "https://forecast.weather.gov";

struct Map_source {
    const char* code;
    const char* label;
    const char* service;  // null: no public national map
    const char* path;
};

// The maps view's types (Nimbrel's catalogue) and the national picture of
// each that a public service draws.
constexpr Map_source kMaps[] = {
    {"st", "Temperature", kForecastMaps, "/images/conus/T1_conus.png"},
    {"wc", "Windchill", kForecastMaps, "/images/conus/ApparentT1_conus.png"},
    {"hi", "Heat Index", kForecastMaps, "/images/conus/ApparentT1_conus.png"},
    {"rh", "Humidity", kForecastMaps, "/images/conus/RH1_conus.png"},
    {"dp", "Dew Point", kForecastMaps, "/images/conus/Td1_conus.png"},
    {"uv", "UV", kClimateCenter, "/products/stratosphere/uv_index/gif_files/uvi_usa_f1_wmo.gif"},
    {"ws", "Wind", kForecastMaps, "/images/conus/WindSpd1_conus.png"},
    {"jt", "Jet Stream", nullptr, nullptr},
    {"rd", "Radar", kRadarService, "/ridge/standard/CONUS"},
    {"vs", "Visibility", nullptr, nullptr},
    {"vi", "Visibility Sat", kSatellites, "/GOES19/ABI/CONUS/GEOCOLOR/625x375.jpg"},
    {"ir", "Infrared Sat", kSatellites, "/GOES19/ABI/CONUS/13/625x375.jpg"},
    {"sf", "Fronts", kPredictionCenter, "/sfc/usfntsfcwbg.gif"},
    {"snow", "Snow", kForecastMaps, "/images/conus/SnowAmt1_conus.png"},
    {"ozone", "Air Quality", nullptr, nullptr},
    {"flu", "Flu", nullptr, nullptr},
};

// The maps view's regions of the 48 states: their maps are the national
// ones, which show them.
constexpr const char* kMainlandRegions[] = {"us", "ne", "se", "mw", "sc", "nw", "sw"};

struct Radar_sector {
    const char* region;  // the feed's radar region
    const char* sector;  // the radar service's regional picture
};

constexpr Radar_sector kSectors[] = {
    {"nw", "PACNORTHWEST"}, {"w", "PACSOUTHWEST"},  {"sw", "SOUTHROCKIES"}, {"c", "UPPERMISSVLY"},
    {"sc", "SOUTHPLAINS"},  {"gl", "CENTGRLAKES"},  {"ne", "NORTHEAST"},    {"se", "SOUTHEAST"},
    {"ak", "ALASKA"},       {"hi", "HAWAII"},       {"pr", "CARIB"},        {"us", "CONUS"},
};

struct Advisory_map {
    const char* path;
    const char* label;
    const char* service;
    const char* picture;
};

constexpr Advisory_map kAdvisoryMaps[] = {
    {"data/severe/current_severe_nostatefarm.gif", "Watches and warnings", kWarningsMap, "/wwamap/png/US.png"},
    {"data/severe/today_severeforecast.gif", "Severe outlook today", kStormCenter,
     "/products/outlook/day1otlk.gif"},
    {"data/severe/tomorrow_severeforecast.gif", "Severe outlook tomorrow", kStormCenter,
     "/products/outlook/day2otlk.gif"},
    {"data/severe/current_REP_nostatefarm.gif", "Storm reports", kStormCenter, "/climo/reports/today.gif"},
    {"data/images/tropical.gif", "Tropical outlook", kHurricaneCenter, "/xgtwo/two_atl_7d0.png"},
};

// The Alaska, Hawaii and Guam radar sites, whose ids start with "P".
constexpr const char* kPacificSites[] = {"ABC", "ACG", "AEC", "AHG", "AIH", "AKC", "APD",
                                         "HKI", "HKM", "HMO", "HWA", "GUA"};

std::string with_base(const std::string& base, const char* service, const std::string& path) {
    return (base.empty() ? std::string(service) : base) + path;
}

bool is_id_word(std::string_view text) {
    if (text.size() < 3 || text.size() > 4) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string radar_picture(const std::string& base, const std::string& name, bool animated) {
    return with_base(base, kRadarService, "/ridge/standard/" + name + (animated ? "_loop.gif" : "_0.gif"));
}

const Map_source* map_source(std::string_view code) {
    for (const Map_source& m : kMaps)
        if (code == m.code) return &m;
    return nullptr;
}

bool is_mainland(std::string_view area) {
    for (const char* region : kMainlandRegions)
        if (area == region) return true;
    return false;
}

// "2x<area>_<type>" or "<area>_<type>" with "_anim" after it, from the file
// name without ".gif".
std::optional<Picture> map_picture(std::string_view name, const std::string& base) {
    bool animated = false;
    if (ends_with(name, "_anim")) {
        animated = true;
        name.remove_suffix(5);
    }
    if (starts_with(name, "2x")) name.remove_prefix(2);
    else if (!animated) return std::nullopt;
    if (starts_with(name, "radar")) {
        const std::string_view region = name.substr(5);
        for (const Radar_sector& s : kSectors)
            if (region == s.region) return Picture{radar_picture(base, s.sector, animated), "Radar"};
        return Picture{"", "Regional radar"};
    }
    const std::size_t bar = name.find('_');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view area = name.substr(0, bar), type = name.substr(bar + 1);
    const Map_source* map = map_source(type);
    if (!map) return std::nullopt;
    if (std::string_view(map->code) == "rd") {
        if (is_mainland(area)) return Picture{radar_picture(base, "CONUS", animated), map->label};
        if (area == "ak") return Picture{radar_picture(base, "ALASKA", animated), map->label};
        if (area == "hi") return Picture{radar_picture(base, "HAWAII", animated), map->label};
        return Picture{"", map->label};
    }
    if (!map->service || !is_mainland(area)) return Picture{"", map->label};
    return Picture{with_base(base, map->service, map->path), map->label};
}

}  // namespace

std::string radar_site_id(std::string_view site) {
    const std::string id = upper(site);
    if (!is_id_word(id)) return {};
    if (id.size() == 4) return id;
    for (const char* pacific : kPacificSites)
        if (id == pacific) return "P" + id;
    if (id == "JUA") return "TJUA";
    return "K" + id;
}

std::optional<Picture> picture_for(std::string_view path, const nimbrel_service::QueryParams& params,
                                   const std::string& base,
                                   const std::function<std::string(std::string_view site)>& site_id) {
    if (path == "cgi-bin/radar/CRVNIDS") {
        const std::string id = site_id(nimbrel_service::param(params, "station"));
        if (!is_id_word(id) || id.size() != 4) return Picture{"", "Radar"};
        const std::string frames = nimbrel_service::param(params, "num");
        const bool animated = !frames.empty() && frames != "1" && frames != "0";
        return Picture{radar_picture(base, id, animated), "Radar"};
    }
    for (const Advisory_map& m : kAdvisoryMaps)
        if (path == m.path) return Picture{with_base(base, m.service, m.picture), m.label};
    if (starts_with(path, kMapFolder) && ends_with(path, ".gif")) {
        std::string_view name = path.substr(kMapFolder.size());
        name.remove_suffix(4);
        return map_picture(name, base);
    }
    return std::nullopt;
}

std::string not_available_picture(const std::string& label) {
    using nimbrel_service::Canvas;
    constexpr int kWidth = 400, kHeight = 100;
    constexpr std::uint8_t kPaper = 0, kInk = 1, kRule = 2;
    Canvas canvas(kWidth, kHeight, kPaper);
    canvas.fill_rect(0, 0, kWidth, 4, kRule);
    canvas.fill_rect(0, kHeight - 4, kWidth, 4, kRule);
    const std::string lines[] = {label.substr(0, 30), "IS NOT AVAILABLE", "WITH LIVE WEATHER"};
    int y = 18;
    for (const std::string& line : lines) {
        const int width = Canvas::text_width(line, 2);
        canvas.text((kWidth - width) / 2, y, line, kInk, 2);
        y += 24;
    }
    nimbrel_service::GifPicture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.palette[kPaper] = {0xF4, 0xF6, 0xF8};
    picture.palette[kInk] = {0x33, 0x3B, 0x45};
    picture.palette[kRule] = {0x9A, 0xA8, 0xB6};
    picture.frames.push_back(canvas.pixels());
    return nimbrel_service::encode_gif(picture);
}

}  // namespace nimbrel_live
