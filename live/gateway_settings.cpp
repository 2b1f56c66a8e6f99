#include "live/gateway_settings.h"

#include "service/shared/text_utils.h"

#ifndef NIMBREL_VERSION_TEXT
#define NIMBREL_VERSION_TEXT "1.00"
#endif

namespace nimbrel_live {

namespace {

bool web_address(const char* value) {
    if (!value) return false;
    const std::string text = nimbrel_service::to_lower(value);
    return nimbrel_service::starts_with(text, "http://") || nimbrel_service::starts_with(text, "https://");
}

}  // namespace

GatewaySettings settings_from_environment(const std::function<const char*(const char*)>& variable) {
    GatewaySettings s;
    const char* all = variable("NIMBREL_LIVE_UPSTREAM");
    const struct {
        const char* name;
        std::string* base;
    } sources[] = {
        {"NIMBREL_LIVE_GEOCODING_URL", &s.geocoding_base},
        {"NIMBREL_LIVE_FORECAST_URL", &s.forecast_base},
        {"NIMBREL_LIVE_REPORTS_URL", &s.reports_base},
        {"NIMBREL_LIVE_POINTS_URL", &s.points_base},
        {"NIMBREL_LIVE_ALERTS_URL", &s.alerts_base},
        {"NIMBREL_LIVE_ARCHIVE_URL", &s.archive_base},
        {"NIMBREL_LIVE_PICTURES_URL", &s.pictures_base},
    };
    for (const auto& source : sources) {
        const char* own = variable(source.name);
        if (web_address(own)) *source.base = own;
        else if (web_address(all)) *source.base = all;
    }
    return s;
}

std::string gateway_version() { return NIMBREL_VERSION_TEXT; }

std::string user_agent() {
    return std::string("Nimbrel/") + NIMBREL_VERSION_TEXT +
           " (live weather gateway; https://nimbrel.org; developers@nimbrel.org)";
}

}  // namespace nimbrel_live
