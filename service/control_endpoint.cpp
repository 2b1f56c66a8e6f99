#include "service/control_endpoint.h"

#include <charconv>

#include "service/weather_service.h"

namespace nimbrel_service {

namespace {

Answer ok() { return text_answer("ok\n"); }

Answer bad(const std::string& why) { return text_answer(why + "\n", 400); }

bool read_int(const std::string& text, int& value) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

Answer control_fault(WeatherService& service, const QueryParams& params) {
    auto fault = fault_from_name(param(params, "mode"));
    if (!fault) return bad("unknown fault mode \"" + param(params, "mode") + "\"");
    if (*fault == Fault::None) {
        service.clear_faults();
        return ok();
    }
    if (param(params, "run") == "1") {
        service.set_run_fault(*fault);
        return ok();
    }
    int count = 1;
    if (has_param(params, "count") && !read_int(param(params, "count"), count)) {
        return bad("count must be a whole number");
    }
    service.add_fault(*fault, param(params, "path"), count);
    return ok();
}

Answer control_log(WeatherService& service, const QueryParams& params) {
    std::string text;
    for (const auto& request : service.requests()) {
        text += std::to_string(request.sequence) + "\t" + std::to_string(request.status) + "\t" +
                std::to_string(request.bytes) + "\t" + fault_name(request.fault) + "\t" +
                request.method + "\t" + request.target + "\n";
    }
    if (param(params, "clear") == "1") service.clear_requests();
    return text_answer(text);
}

Answer control_advisory(WeatherService& service, const QueryParams& params) {
    int level = 0;
    if (!read_int(param(params, "level"), level) || level < -1 || level > 4) {
        return bad("level must be -1 to 4");
    }
    service.set_advisory_level(level, param(params, "place"));
    return ok();
}

Answer control_override(WeatherService& service, const QueryParams& params, const std::string& body,
                        const std::string& content_type) {
    if (param(params, "clear") == "1") {
        service.clear_overrides();
        return ok();
    }
    if (!has_param(params, "path")) return bad("path is needed");
    Answer answer = text_answer(body);
    if (!content_type.empty()) answer.content_type = content_type;
    service.set_override(param(params, "path"), answer);
    return ok();
}

}  // namespace

Answer answer_control(WeatherService& service, std::string_view command, const QueryParams& params,
                      const std::string& body, const std::string& content_type) {
    if (command == "fault") return control_fault(service, params);
    if (command == "log") return control_log(service, params);
    if (command == "advisory") return control_advisory(service, params);
    if (command == "version") {
        std::string latest = param(params, "latest");
        if (latest.find_first_not_of("0123456789.") != std::string::npos || latest.size() > 20) {
            return bad("latest must be a version number such as 1.25");
        }
        service.set_latest_version(latest);
        return ok();
    }
    if (command == "override") return control_override(service, params, body, content_type);
    if (command == "reset") {
        service.reset_controls();
        return ok();
    }
    return text_answer("unknown control \"" + std::string(command) + "\"\n", 404);
}

}  // namespace nimbrel_service
