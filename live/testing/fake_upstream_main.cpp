// nimbrel_fake_upstream: the recorded source answers on 127.0.0.1, for
// running the gateway, and Nimbrel with it, without the internet:
//
//   nimbrel_fake_upstream [--port N] [--port-file FILE]
//   NIMBREL_LIVE_UPSTREAM=http://127.0.0.1:N build/nimbrel
//
// Runs until SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <pthread.h>

#include "live/testing/fake_upstream.h"

int main(int argc, char** argv) {
    int port = 0;
    std::string port_file;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--port") port = std::atoi(argv[i + 1]);
        else if (option == "--port-file") port_file = argv[i + 1];
    }
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTERM);
    sigaddset(&stop_signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    nimbrel_live_testing::FakeUpstream upstream;
    if (!upstream.start(port)) {
        std::cerr << "nimbrel_fake_upstream: cannot start on port " << port << "\n";
        return 1;
    }
    if (!port_file.empty()) {
        std::ofstream(port_file + ".part") << upstream.port() << "\n";
        std::rename((port_file + ".part").c_str(), port_file.c_str());
    }
    std::cout << "Recorded weather sources at " << upstream.base_url() << std::endl;
    int received = 0;
    sigwait(&stop_signals, &received);
    upstream.stop();
    return 0;
}
