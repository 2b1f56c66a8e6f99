// nimbrel_gateway: the live weather gateway that an installed Nimbrel starts
// for itself. Serves the program's feed addresses on 127.0.0.1 from public
// weather sources until SIGTERM or SIGINT (or, with --exit-with-stdin, until
// its standard input ends, which happens when the program that started it
// ends in any way).
//
//   nimbrel_gateway [--port N] [--port-file FILE] [--data-dir DIR] [--exit-with-stdin]
//
// --port 0 (the default) takes a free port. --data-dir names the program's
// data folder: the gateway keeps what it works out slowly (the almanac) in
// its folder "live_cache" there; without it nothing is kept on disk. Once listening it prints
// "Live weather gateway at http://127.0.0.1:PORT" on standard output.
// Exit status: 0 stopped, 2 bad options, 3 the port cannot be had.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>
#include <unistd.h>

#include "live/curl_upstream.h"
#include "live/gateway_server.h"
#include "live/gateway_settings.h"

namespace {

struct CommandLine {
    int port = 0;
    std::string port_file;
    std::string data_dir;
    bool exit_with_stdin = false;
};

const char kUsage[] =
    "usage: nimbrel_gateway [--port N] [--port-file FILE] [--data-dir DIR] [--exit-with-stdin]\n";

std::optional<CommandLine> parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--exit-with-stdin") {
            line.exit_with_stdin = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            const long n = std::strtol(value, &end, 10);
            if (end == value || *end != '\0' || n < 0 || n > 65535) return std::nullopt;
            line.port = static_cast<int>(n);
        } else if (option == "--port-file") {
            line.port_file = value;
        } else if (option == "--data-dir") {
            line.data_dir = value;
        } else {
            return std::nullopt;
        }
    }
    return line;
}

// Written beside the file and renamed, so a reader never sees half a number.
bool write_port_file(const std::string& path, int port) {
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}

// Reads standard input to its end, then asks the process to stop; when it has
// not ended a few seconds later, ends it at once: the gateway must never
// outlive the program that started it, wherever its threads may wait.
void stop_when_stdin_ends() {
    char buffer[256];
    while (true) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    kill(getpid(), SIGTERM);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = parse(argc, argv);
    if (!line) {
        std::cerr << kUsage;
        return 2;
    }
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    using namespace nimbrel_live;
    CurlSettings curl;
    curl.user_agent = user_agent();
    CurlUpstream upstream(curl);
    // The archive and the pictures: answers of up to the program's picture
    // limit, which take longer to come.
    CurlSettings long_answers = curl;
    long_answers.timeout = std::chrono::seconds(30);
    long_answers.most_bytes = 32 * 1024 * 1024;
    CurlUpstream bulk(long_answers);
    GatewaySettings settings = settings_from_environment([](const char* name) { return std::getenv(name); });
    if (!line->data_dir.empty()) settings.cache_folder = line->data_dir + "/live_cache";
    LiveWeather weather(settings, upstream, {}, &bulk);
    GatewayServer server(weather);
    if (!server.start(line->port)) {
        std::cerr << "nimbrel_gateway: cannot listen on 127.0.0.1:" << line->port << "\n";
        return 3;
    }
    weather.set_own_address("http://127.0.0.1:" + std::to_string(server.port()));
    if (!line->port_file.empty() && !write_port_file(line->port_file, server.port())) {
        std::cerr << "nimbrel_gateway: cannot write " << line->port_file << "\n";
        return 1;
    }
    std::cout << "Live weather gateway at http://127.0.0.1:" << server.port() << std::endl;
    if (line->exit_with_stdin) std::thread(stop_when_stdin_ends).detach();
    int received = 0;
    sigwait(&stop_signals, &received);
    // What is kept on disk is written whole and renamed, so nothing needs
    // closing: once the server has stopped taking requests the process ends
    // without waiting for answers that still wait on a source.
    server.stop();
    std::fflush(nullptr);
    std::_Exit(0);
}
