#include "live/report.h"

#include <map>

#include "live/feed_text.h"
#include "live/json_read.h"

namespace nimbrel_live {

namespace {

bool only_blanks(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// "Copper Mesa Muni, AZ, US" -> "Copper Mesa Muni"
std::string site_name(const Json& entry) {
    const std::string full = text_at(entry, "name").value_or("");
    return feed_text(full.substr(0, full.find(',')));
}

// "..., AZ, US" -> "US": the last word after a comma, when it is two capitals.
std::string site_country(const Json& entry) {
    const std::string full = text_at(entry, "name").value_or("");
    const std::size_t comma = full.rfind(',');
    if (comma == std::string::npos) return {};
    const std::string code = station_id(full.substr(comma + 1), 3);
    const bool capitals = code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
    return capitals ? code : std::string();
}

void read_wind_direction(const Json& value, Report& report) {
    if (value.is_string()) {
        report.wind_variable = value.get<std::string>() == "VRB";
        return;
    }
    report.wind_dir_deg = number_of(value);
}

std::vector<std::string> cloud_covers(const Json& layers) {
    std::vector<std::string> covers;
    if (!layers.is_array()) return covers;
    for (const Json& layer : layers) {
        if (auto cover = text_at(layer, "cover")) covers.push_back(station_id(*cover, 5));
    }
    return covers;
}

std::optional<Report> read_report(const Json& entry) {
    Report report;
    report.id = station_id(text_at(entry, "icaoId").value_or(""));
    if (report.id.empty()) return std::nullopt;
    report.name = site_name(entry);
    report.country = site_country(entry);
    report.lat = number_at(entry, "lat");
    report.lon = number_at(entry, "lon");
    if (auto time = number_at(entry, "obsTime"); time && *time >= 0 && *time < 1e13)
        report.obs_time = static_cast<long long>(*time);
    report.temp_c = number_at(entry, "temp");
    report.dewpoint_c = number_at(entry, "dewp");
    read_wind_direction(member(entry, "wdir"), report);
    report.wind_kt = number_at(entry, "wspd");
    report.gust_kt = number_at(entry, "wgst");
    report.altimeter_hpa = number_at(entry, "altim");
    report.precip_in = number_at(entry, "precip");
    report.weather = feed_text(text_at(entry, "wxString").value_or(""), 40);
    report.clouds = cloud_covers(member(entry, "clouds"));
    return report;
}

bool newer(const Report& a, const Report& b) {
    return a.obs_time.value_or(-1) > b.obs_time.value_or(-1);
}

}  // namespace

std::optional<std::vector<Report>> read_reports(std::string_view json) {
    if (only_blanks(json)) return std::vector<Report>{};
    const Json document = parse_json(json);
    if (!document.is_array()) return std::nullopt;
    std::map<std::string, Report> newest;
    for (const Json& entry : document) {
        std::optional<Report> report = read_report(entry);
        if (!report) continue;
        auto [at, inserted] = newest.try_emplace(report->id, *report);
        if (!inserted && newer(*report, at->second)) at->second = std::move(*report);
    }
    std::vector<Report> reports;
    reports.reserve(newest.size());
    for (auto& [id, report] : newest) reports.push_back(std::move(report));
    return reports;
}

}  // namespace nimbrel_live
