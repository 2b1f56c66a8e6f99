#pragma once
// Waiting in a test for what the event loop brings: downloads, timers, queued
// calls, another process. Each turn runs a nested event loop for `poll_ms`, so
// a waiting test sleeps instead of spinning, and objects left to deleteLater
// are deleted as the program's own loop would delete them.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the event loop for up to `poll_ms` once.
inline void Run_events_once(int poll_ms = 5) {
    QEventLoop loop;
    QTimer::singleShot(poll_ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `timeout_ms` passes; whether
// `done` held. `done` is asked before the first turn and after every turn,
// so a condition that holds already costs no turn.
inline bool Run_until(const std::function<bool()>& done, int timeout_ms = 8000, int poll_ms = 5) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms) return false;
        Run_events_once(poll_ms);
    }
    return true;
}

// Keeps the event loop running for `ms`.
inline void Run_for(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) Run_events_once();
}
