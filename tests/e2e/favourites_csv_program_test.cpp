// The real program against the sample service with eight favourites and the
// CSV export on: every favourite is downloaded into its own file and data.csv
// gets the live station's row. With NIMBREL_SHOT_DIR set, a picture of the
// screen is kept there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>

#include "service_program.h"
#include "support/event_wait.h"

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Favourites_program : public Service_program {
protected:
    // Copper Mesa by ZIP code, the CSV export every minute into "export", and
    // eight favourites of the sample places.
    void Seed_favourites() {
        QDir(data_.path()).mkpath("export");
        Seed_settings({
            {"1", QJsonObject{{"city", "Copper Mesa"}, {"state", "AZ"}, {"zip", "85377"}}},
            {"6", Eight_favourites()},
            {"14", QJsonObject{{"interval", 1}, {"directory", Data_path("export")}}},
        });
    }
};

TEST_F(Favourites_program, EightFavouritesAreFetchedAndTheCsvRowIsWritten) {
    Seed_favourites();
    Launch();
    const QString csv = QDir(data_.path()).filePath("export/data.csv");
    ASSERT_TRUE(Run_until([&] { return QFile::exists(csv); }, 30000, 100))
        << Program_said();
    const QByteArray row = Read(csv);
    EXPECT_EQ(row.count(','), 40) << row.toStdString();
    EXPECT_FALSE(row.endsWith('\n'));
    EXPECT_TRUE(row.startsWith("1.01,"));

    auto all_fetched = [&] {
        for (int slot = 1; slot <= 8; ++slot)
            if (Read(QDir(data_.path()).filePath(QString("data/fav%1.txt").arg(slot))).isEmpty())
                return false;
        return true;
    };
    EXPECT_TRUE(Run_until(all_fetched, 20000, 100));
    EXPECT_TRUE(Read(QDir(data_.path()).filePath("data/fav3.txt")).contains("KPAQ"));

    const QString shots = qEnvironmentVariable("NIMBREL_SHOT_DIR");
    if (!shots.isEmpty()) {
        Run_for(2000);
        QProcess::execute("import", {"-window", "root", QDir(shots).filePath("favourites.png")});
    }
}

}  // namespace
