// nimbrel_service: runs the sample weather service until SIGTERM or SIGINT.
//
//   nimbrel_service [--port N] [--port-file FILE] [--fault MODE] [--samples DIR]
//                   [--slow-ms MS] [--stall-ms MS] [--time-scale N]
//
// Without --port it listens on 8470, the program's built-in service address;
// --port 0 takes a free port. --port-file receives the port number, written
// whole at once, for scripts that start the service. --time-scale N moves the
// service's clock N times faster from the real time at start, to match a
// program run with NIMBREL_TIME_SCALE=N.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <pthread.h>

#include "service/weather_service.h"

namespace {

struct CommandLine {
    int port = 8470;
    std::string port_file;
    nimbrel_service::ServiceOptions options;
};

const char kUsage[] =
    "usage: nimbrel_service [--port N] [--port-file FILE] [--fault MODE] [--samples DIR]\n"
    "                       [--slow-ms MS] [--stall-ms MS] [--time-scale N]\n"
    "fault modes: none slow stall truncated empty oversized garbage reset broken error\n";

bool read_number(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < low || n > high) return false;
    value = static_cast<int>(n);
    return true;
}

// A clock that starts now and runs `scale` times faster than the real one.
std::function<std::time_t()> scaled_clock(int scale) {
    const std::time_t start = std::time(nullptr);
    const auto steady_start = std::chrono::steady_clock::now();
    return [=] {
        const std::chrono::duration<double> elapsed =
            std::chrono::steady_clock::now() - steady_start;
        return start + static_cast<std::time_t>(elapsed.count() * scale);
    };
}

std::optional<CommandLine> parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--help" || option == "-h") return std::nullopt;
        if (i + 1 >= argc) {
            std::cerr << "nimbrel_service: " << option << " needs a value\n";
            return std::nullopt;
        }
        const char* value = argv[++i];
        int number = 0;
        if (option == "--port" && read_number(value, 0, 65535, number)) {
            line.port = number;
        } else if (option == "--port-file") {
            line.port_file = value;
        } else if (option == "--samples") {
            line.options.samples_folder = value;
        } else if (option == "--fault" && nimbrel_service::fault_from_name(value)) {
            line.options.run_fault = *nimbrel_service::fault_from_name(value);
        } else if (option == "--slow-ms" && read_number(value, 0, 600000, number)) {
            line.options.slow_duration = std::chrono::milliseconds(number);
        } else if (option == "--stall-ms" && read_number(value, 0, 600000, number)) {
            line.options.stall_duration = std::chrono::milliseconds(number);
        } else if (option == "--time-scale" && read_number(value, 1, 1000, number)) {
            line.options.clock = scaled_clock(number);
        } else {
            std::cerr << "nimbrel_service: bad option " << option << " " << value << "\n";
            return std::nullopt;
        }
    }
    return line;
}

// Writes the port next to the file and renames it into place, so a reader
// never sees a half-written number.
bool write_port_file(const std::string& path, int port) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto line = parse(argc, argv);
    if (!line) {
        std::cerr << kUsage;
        return 2;
    }
    // Block the stop signals in every thread, the server's included; this
    // thread takes them with sigwait.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    nimbrel_service::WeatherService service(line->options);
    if (!service.start(line->port)) {
        std::cerr << "nimbrel_service: " << service.error() << "\n";
        return 1;
    }
    if (!line->port_file.empty() && !write_port_file(line->port_file, service.port())) {
        std::cerr << "nimbrel_service: cannot write " << line->port_file << "\n";
        service.stop();
        return 1;
    }
    std::cout << "Sample weather service at " << service.base_url() << std::endl;
    int received = 0;
    sigwait(&stop_signals, &received);
    service.stop();
    return 0;
}
