#pragma once
// The real program against the sample service, each started as its own
// process: the service on a free loopback port, the program with its data
// folder in a temporary directory and every server address pointing at the
// service.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class Service_program : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes data/setup.bin with these saved panels ({"1": {...}, ...}).
    void Seed_settings(const QJsonObject& panels);
    // The saved favourites panel (index 6) with eight favourites, one of each
    // address form, of the sample places.
    QJsonObject Eight_favourites() const;
    // Starts the program (`program`, or this build's), `extra` added to its
    // environment.
    void Launch(const QProcessEnvironment& extra = QProcessEnvironment(),
                const QString& program = QString());
    // The optimised build of the program that timing budgets are held to,
    // named by NIMBREL_TIMED_PROGRAM; empty when none is given (this build
    // runs under the sanitizers, several times slower than what users run).
    static QString Timed_program();
    // GET of the service's control address "/_control/<command>"; its body.
    QByteArray Control(const QString& command);
    // What the program said on standard error so far, for a failure's message.
    std::string Program_said();

    QString Data_path(const QString& relative) const;

    QTemporaryDir data_;
    QString base_;  // "http://127.0.0.1:<port>"
    QProcess service_, program_;
};
