#include "base/live_gateway_rules.h"

#include <algorithm>
#include <cctype>

bool Use_live_gateway(const std::string& source, bool servers_from_environment) {
    std::string lower = source;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "live" && !servers_from_environment;
}

std::vector<std::string> Gateway_candidates(const std::string& program_folder,
                                            const std::string& libexec_dir) {
    const std::string installed = program_folder + "/../libexec/nimbrel/" + Gateway_program;
    const std::string configured = libexec_dir + "/nimbrel/" + Gateway_program;
    std::vector<std::string> candidates{program_folder + "/" + Gateway_program, installed};
    if (!libexec_dir.empty() && configured != installed) candidates.push_back(configured);
    return candidates;
}

int Gateway_restart_delay_ms(int failures) {
    int delay = 1000;
    for (int i = 1; i < failures && delay < 60000; ++i) delay *= 2;
    return std::min(delay, 60000);
}

std::string Gateway_base(int port) { return "http://127.0.0.1:" + std::to_string(port); }

std::string Rebased_address(const std::string& address, const std::string& from, const std::string& to) {
    if (from.empty() || address.compare(0, from.size(), from) != 0) return address;
    if (address.size() > from.size() && address[from.size()] != '/') return address;
    return to + address.substr(from.size());
}

std::string Gateway_down_note(int delay_ms) {
    return "Live weather restarts in " + std::to_string((delay_ms + 999) / 1000) + " s";
}
