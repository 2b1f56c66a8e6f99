// The real program against the sample service with eight favourites and the
// CSV export on: every favourite is downloaded into its own file and data.csv
// gets the live station's row, and the reading history keeps the live
// station's and the favourites' observations, which Ctrl+8 plots in a window
// that maps the plotting library only then. With NIMBREL_SHOT_DIR set, a picture of the
// screen is kept there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "service_program.h"
#include "support/event_wait.h"
#include "x_keyboard.h"

namespace {

// The stations the history file at `path` holds observations of, read as
// another program would while Nimbrel writes it.
QStringList Kept_stations(const QString& path) {
    QStringList stations;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery q(db);
        if (db.open() && q.exec("SELECT DISTINCT station FROM observations"))
            while (q.next()) stations << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("reader");
    return stations;
}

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

    const QString history = QDir(data_.path()).filePath("history.sqlite");
    EXPECT_TRUE(Run_until([&] { return Kept_stations(history).contains("KPAQ"); }, 20000, 200))
        << Kept_stations(history).join(' ').toStdString();
    EXPECT_GE(Kept_stations(history).size(), 2) << "the live station's and the favourites'";

    auto charts_mapped = [&] {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program_.processId()));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
    };
    EXPECT_FALSE(charts_mapped()) << "not before the view opens";
    X_keyboard keyboard;
    ASSERT_TRUE(keyboard.Ready());
    // The main window's title shows the temperature.
    const unsigned long main_window = Window_titled("\xC2\xB0 ");
    ASSERT_NE(main_window, 0u);
    ASSERT_TRUE(keyboard.Focus(main_window));
    ASSERT_TRUE(keyboard.Key("ctrl+8"));
    EXPECT_TRUE(Run_until([] { return Window_titled("Recorded Readings") != 0; }, 20000, 200))
        << Program_said();
    EXPECT_TRUE(charts_mapped());

    const QString shots = qEnvironmentVariable("NIMBREL_SHOT_DIR");
    if (!shots.isEmpty()) {
        Run_for(2000);
        QProcess::execute("import", {"-window", "root", QDir(shots).filePath("favourites.png")});
    }
}

}  // namespace
