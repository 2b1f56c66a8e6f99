/*
 * Gives each test an empty temporary data folder, recorded pop-ups and reset records, starts the
 * shell on request, and shuts it down before that folder is deleted.
 */
#include "shell_fixture.h"

#include <QApplication>

#include "app/ui/startup.h"
#include "feed/records.h"

void Shell_test::SetUp() {
    data_ = std::make_unique<QTemporaryDir>();
    popups_ = std::make_unique<Recording_popups>();
    Reset_records();
}

void Shell_test::TearDown() {
    Stop();
    popups_.reset();
    data_.reset();
}

int Shell_test::Start(const QString& program_dir) {
    const QString dir = program_dir.isEmpty() ? QStringLiteral(NIMBREL_PROGRAM_DIR) : program_dir;
    const int result = Startup(dir, data_->path());
    // Set whatever Startup returned, so Stop also runs Shutdown after a refused start.
    started_ = true;
    QApplication::processEvents();
    return result;
}

void Shell_test::Stop() {
    if (!started_) return;
    Shutdown();
    started_ = false;
}

QString Shell_test::Data_file(const QString& name) const {
    return QDir(data_->path()).filePath(QStringLiteral("data/") + name);
}
