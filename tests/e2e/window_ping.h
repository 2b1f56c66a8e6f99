#pragma once
// What a user's desktop sees of the program's windows on the test display,
// through Xlib opened at run time (it is there wherever the program runs
// under X, and the tests need nothing more to link): the program's top-level
// windows and their titles, closing one as a window manager's close box
// does, and how fast the main window answers.
//
// Responsiveness is measured as a window manager measures it, with the
// _NET_WM_PING protocol: a WM_PROTOCOLS client message sent to the window,
// which the program's toolkit answers from its main thread by sending the
// message back to the root window. The round trip is the time the program
// took to get to its events.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Top_window {
    unsigned long id = 0;
    std::string title;  // _NET_WM_NAME (UTF-8), else WM_NAME
    int width = 0, height = 0;
    bool answers_ping = false;  // WM_PROTOCOLS lists _NET_WM_PING
};

// The viewable top-level windows of process `pid` on the display named by
// DISPLAY; empty when there is no display or no Xlib.
std::vector<Top_window> Program_windows(std::int64_t pid);

// Sends WM_DELETE_WINDOW to `window`, as a close box does; whether it went.
bool Close_top_window(unsigned long window);

// Raises the scheduling priority of every thread of process `pid`, and of
// the X server of DISPLAY when `pid` is 0, above that of ordinary work, so
// that other work on the machine does not show in the round trips. Needs
// the right to raise priorities; whether it was done.
bool Run_ahead_of_other_work(std::int64_t pid);

// One round trip: when it was sent (ms since the meter started), how long it
// took, and how much of that the machine stood still (see Ping_meter).
struct Ping_trip {
    double sent_ms = 0;
    double took_ms = 0;
    double machine_still_ms = 0;
    // The part of the round trip that was the program's and the X server's.
    double Own_ms() const { return took_ms > machine_still_ms ? took_ms - machine_still_ms : 0; }
};

// Pings `window` every `interval_ms` from a thread of its own, each ping
// waiting for its answer before the next goes, until Stop or destruction.
//
// A second thread, a witness, wakes every 2 ms at the same raised priority
// and notes each time it could not run for longer: then nothing of this test
// ran, and with two processors free of other raised work, neither did the
// program: the machine itself stood still (a virtual machine paused by its
// host does, for 100 ms and more). That time is told apart from the rest of
// a round trip.
class Ping_meter {
public:
    Ping_meter(unsigned long window, int interval_ms);
    ~Ping_meter();
    Ping_meter(const Ping_meter&) = delete;
    Ping_meter& operator=(const Ping_meter&) = delete;

    // The display could be opened and the first ping sent.
    bool Running() const { return started_; }
    // Ends the pinging; a ping on its way is waited for (up to the time-out).
    void Stop();

    // Answered pings so far, the slowest round trip (ms), and the pings that
    // got no answer within `Give_up_ms` (counted as that long in Worst_ms).
    int Answered() const { return answered_; }
    double Worst_ms() const { return worst_us_ / 1000.0; }
    int Unanswered() const { return unanswered_; }
    // The slowest round trip without the time the machine stood still in it.
    double Worst_own_ms() const;
    // The round trips that took `over_ms` or more, in the order sent.
    std::vector<Ping_trip> Slower_than(double over_ms) const;
    // The machine's standstills seen by the witness: (from, to), ms since the
    // meter started.
    std::vector<std::pair<double, double>> Standstills() const;

    static constexpr int Give_up_ms = 5000;

private:
    void Run(void* display, unsigned long root);
    void Witness();
    double Ms_since_start(std::chrono::steady_clock::time_point at) const;
    double Machine_still_ms(double from_ms, double to_ms) const;

    unsigned long window_;
    int interval_ms_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    bool started_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::atomic<int> unanswered_{0};
    std::atomic<std::int64_t> worst_us_{0};
    mutable std::mutex trips_lock_;
    std::vector<std::pair<double, double>> trips_;        // (sent at, took), ms
    std::vector<std::pair<double, double>> standstills_;  // (from, to), ms
    std::thread thread_;
    std::thread witness_;
};
