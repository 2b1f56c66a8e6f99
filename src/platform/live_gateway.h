#pragma once
// The live weather gateway as a child process of the program. A child rather
// than a thread: the gateway waits on the network with threads and libraries
// of its own, and as a process none of that runs inside the program's single
// main thread, a fault in it cannot end the program, its memory is its own to
// measure and give back, and starting it again after a fault starts it clean.
//
// It listens on 127.0.0.1 at a port the program chooses: the port of the last
// run when it is still free (so addresses saved with it, such as favourites,
// keep working), else a free one. The program learns it is up from the line
// it prints, starts it again with growing pauses when it ends, and ends it at
// exit; the gateway also ends by itself when the program's end closes its
// standard input.
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

class Live_gateway : public QObject {
public:
    struct Callbacks {
        // The servers' base address changed (the first start, or a port
        // that had to change).
        std::function<void(const std::string& base)> base_changed;
        // A note for the status strip; empty when the gateway is up again.
        std::function<void(const QString& note)> note;
    };

    // `program`: the gateway's file; `port_file`: where the port is kept
    // between runs, in the data folder the gateway is given for its cache.
    Live_gateway(QString program, QString port_file, Callbacks callbacks, QObject* parent = nullptr);
    ~Live_gateway() override;

    // Chooses the port and starts the gateway; base_changed is called before
    // it returns, so the servers point at it from the start.
    void Start();
    // Ends the gateway and keeps it from starting again.
    void Stop();

    qint64 Process_id() const;
    int Port() const { return port_; }

private:
    void Launch();
    void Ended(int exit_code);
    void Read_output();
    int Choose_port(bool keep_current);

    QString program_, port_file_;
    Callbacks callbacks_;
    QProcess process_;
    QTimer restart_;
    QElapsedTimer up_since_;
    int port_ = 0;
    int failures_ = 0;
    bool stopping_ = false;
};
