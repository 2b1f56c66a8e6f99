/*
 * Starts the sample service and the program as two child processes and ties them together through
 * files, environment variables and HTTP. SetUp must come first: it learns the service's port and
 * builds base_, which the favourites, Launch and Control all use. Settings have to be seeded
 * before Launch if the program is to find them at start-up. TearDown stops whatever still runs.
 */
#include "service_program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "support/event_wait.h"

namespace {

// A file that can't be opened gives the same empty result as an empty one.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

void Service_program::SetUp() {
    // The skip returns from here with neither process started. TearDown still runs, which is one
    // reason it checks each process's state.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(data_.isValid());
    QDir(data_.path()).mkpath("data");
    const QString port_file = Data_path("port");
    // Port 0 leaves the choice to the system, so test runs side by side don't collide. The port
    // file tells which one it became.
    service_.start(QStringLiteral(NIMBREL_BINARY_DIR "/nimbrel_service"),
                   {"--port", "0", "--port-file", port_file});
    ASSERT_TRUE(service_.waitForStarted(5000));
    ASSERT_TRUE(Run_until([&] { return QFile::exists(port_file); }, 10000, 20));
    base_ = "http://127.0.0.1:" + QString::fromLatin1(Read(port_file)).trimmed();
}

void Service_program::TearDown() {
    // The program goes first, so its servers are still there while it shuts down.
    for (QProcess* p : {&program_, &service_}) {
        if (p->state() == QProcess::NotRunning) continue;
        p->terminate();
        if (!p->waitForFinished(5000)) p->kill();
    }
}

QString Service_program::Data_path(const QString& relative) const {
    return QDir(data_.path()).filePath(relative);
}

void Service_program::Seed_settings(const QJsonObject& panels) {
    QFile f(Data_path("data/setup.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(QJsonObject{{"panels", panels}}).toJson());
}

QJsonObject Service_program::Eight_favourites() const {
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
    // The home entry comes first and has null for its address. Each favourite follows as a name
    // and address pair: "Bay" gets base_ + "/auto/tessaly/98368?METAR=1&STATION=KHBY".
    QJsonArray items{QJsonArray{"Home location", QJsonValue()}};
    for (const auto& f : favourites)
        items.append(QJsonArray{f[0], base_ + "/auto/tessaly/" + f[1]});
    return QJsonObject{{"favorites", QJsonObject{{"items", items}, {"index", 0}}}};
}

QString Service_program::Timed_program() {
    return qEnvironmentVariable("NIMBREL_TIMED_PROGRAM");
}

void Service_program::Launch(const QProcessEnvironment& extra, const QString& program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("NIMBREL_DATA_DIR", data_.path());
    // "MAP", for example, sets NIMBREL_MAP_SERVER to base_.
    for (const char* server :
         {"FEED", "MAP", "ICON", "RADAR", "BRAND_STORE", "BRAND_WEB", "STREET_MAP"})
        env.insert(QString("NIMBREL_%1_SERVER").arg(server), base_);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    // Inserted last, so a test's own values win over the ones set above.
    env.insert(extra);
    program_.setProcessEnvironment(env);
    program_.start(program.isEmpty() ? QStringLiteral(NIMBREL_PROGRAM_DIR "/nimbrel") : program, {});
    ASSERT_TRUE(program_.waitForStarted(5000));
}

QByteArray Service_program::Control(const QString& command) {
    QNetworkAccessManager net;
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(base_ + "/_control/" + command)));
    // The reply only makes progress while events are handled, so a plain blocking wait would never
    // see it finish. After a timeout the body is whatever has arrived, perhaps nothing.
    Run_until([&] { return reply->isFinished(); }, 10000, 10);
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

std::string Service_program::Program_said() {
    const std::string state = program_.state() == QProcess::NotRunning
                                  ? "program ended with " + std::to_string(program_.exitCode())
                                  : std::string("program still running");
    // Reading empties the buffer, so a second call reports only what was said since the first.
    return state + "; it said:\n" + program_.readAllStandardError().toStdString();
}
