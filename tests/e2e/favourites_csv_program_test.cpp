// The real program against the sample service with eight favourites and the
// CSV export on: every favourite is downloaded into its own file and data.csv
// gets the live station's row. With NIMBREL_SHOT_DIR set, a picture of the
// screen is kept there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "support/event_wait.h"

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Favourites_program : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(data_.isValid());
        QDir(data_.path()).mkpath("data");
        QDir(data_.path()).mkpath("export");
        const QString port_file = QDir(data_.path()).filePath("port");
        service_.start(QStringLiteral(NIMBREL_BINARY_DIR "/nimbrel_service"),
                       {"--port", "0", "--port-file", port_file});
        ASSERT_TRUE(service_.waitForStarted(5000));
        ASSERT_TRUE(Run_until([&] { return QFile::exists(port_file); }, 10000, 20));
        base_ = "http://127.0.0.1:" + QString::fromLatin1(Read(port_file)).trimmed();
    }
    void TearDown() override {
        for (QProcess* p : {&program_, &service_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
        }
    }

    // Copper Mesa by ZIP code, the CSV export every minute into "export", and
    // eight favourites of the sample places.
    void Seed_settings() {
        const char* favourites[][2] = {
            {"Mesa Airport", "85377?METAR=1&STATION=KCMZ"},
            {"Sun Quarry", "85377?METAR=1&STATION=KSQW"},
            {"Harbour", "WA/Port_Alder.html?METAR=1&STATION=KPAQ"},
            {"Bay", "98368?METAR=1&STATION=KHBY"},
            {"Millbrook", "67544?METAR=1&STATION=KMBF"},
            {"Alder Creek", "NV/Alder_Creek.html?METAR=1&STATION=KACN"},
            {"Alderwick", "global/stations/03657.html?METAR=1"},
            {"Penhallow", "global/stations/03823.html?METAR=1"},
        };
        QJsonArray items{QJsonArray{"Home location", QJsonValue()}};
        for (const auto& f : favourites)
            items.append(QJsonArray{f[0], base_ + "/auto/tessaly/" + f[1]});
        const QJsonObject panels{
            {"1", QJsonObject{{"city", "Copper Mesa"}, {"state", "AZ"}, {"zip", "85377"}}},
            {"6", QJsonObject{{"favorites", QJsonObject{{"items", items}, {"index", 0}}}}},
            {"14", QJsonObject{{"interval", 1},
                               {"directory", QDir(data_.path()).filePath("export")}}},
        };
        QFile f(QDir(data_.path()).filePath("data/setup.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"panels", panels}}).toJson());
    }

    void Launch() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("NIMBREL_DATA_DIR", data_.path());
        for (const char* server : {"FEED", "MAP", "ICON", "RADAR", "BRAND_STORE", "BRAND_WEB",
                                   "STREET_MAP"})
            env.insert(QString("NIMBREL_%1_SERVER").arg(server), base_);
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel"), {});
        ASSERT_TRUE(program_.waitForStarted(5000));
    }

    QTemporaryDir data_;
    QString base_;
    QProcess service_, program_;
};

TEST_F(Favourites_program, EightFavouritesAreFetchedAndTheCsvRowIsWritten) {
    Seed_settings();
    Launch();
    const QString csv = QDir(data_.path()).filePath("export/data.csv");
    ASSERT_TRUE(Run_until([&] { return QFile::exists(csv); }, 30000, 100))
        << program_.readAllStandardError().toStdString();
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
