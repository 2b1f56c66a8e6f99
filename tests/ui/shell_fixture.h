#pragma once
// Runs the real start-up against a fresh data directory and the built program
// directory, with pop-ups recorded instead of shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/recording_popups.h"

class Shell_test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start-up with this test's data directory and `program_dir` (default: the
    // built program directory). Returns Startup's result.
    int Start(const QString& program_dir = QString());
    void Stop();
    QString Data_file(const QString& name) const;

    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<Recording_popups> popups_;
    bool started_ = false;
};
