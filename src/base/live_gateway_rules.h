#pragma once
// What the program decides about its live weather gateway, the helper
// program that answers the feed addresses from public weather sources: when
// to start it, where to find it, how long to wait before starting it again,
// and the servers' addresses once it listens.
#include <string>
#include <vector>

// The gateway's program file name.
constexpr const char* Gateway_program = "nimbrel_gateway";

// True when the weather source is "live" (in any case) and the environment
// names no server.
bool Use_live_gateway(const std::string& source, bool servers_from_environment);

// Where the gateway may be, in the order they are tried: beside the program
// (the build tree), in <prefix>/libexec/nimbrel/ of the prefix the program
// runs from (an install under any prefix), and in `libexec_dir`/nimbrel/ (the
// folder the build was configured to install it in).
std::vector<std::string> Gateway_candidates(const std::string& program_folder,
                                            const std::string& libexec_dir);

// Milliseconds to wait before starting the gateway again after `failures`
// ends in a row (1 or more): 1 s, doubled each time, at most a minute.
int Gateway_restart_delay_ms(int failures);

// "http://127.0.0.1:<port>"
std::string Gateway_base(int port);

// `address` moved from base `from` to base `to` when it starts with `from`
// and "/"; otherwise as it was.
std::string Rebased_address(const std::string& address, const std::string& from, const std::string& to);

// The status strip's note while the gateway is down and will be started
// again in `delay_ms`: short, for the strip is narrow.
std::string Gateway_down_note(int delay_ms);
