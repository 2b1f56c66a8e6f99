#pragma once
// Starting and ending the live weather gateway with the program: with the
// weather source "live" and no server named by the environment, the program
// starts its gateway at start-up and points every server at it.
#include <QString>

// Called right after the configuration is read. `data_dir` keeps the port
// between runs. When the gateway cannot be found, the status strip says so
// and the configured servers stay.
void Start_live_gateway(const QString& data_dir);

// Shows the gateway's note (not found, or down) again, once the status
// strip exists.
void Show_live_gateway_note();

// Ends the gateway (at exit); nothing when none runs.
void Stop_live_gateway();

// The running gateway's process id, 0 when none runs (tests and the status).
qint64 Live_gateway_process_id();
