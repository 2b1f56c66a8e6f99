// The art the program ships in its icons and sounds folders, read back the
// way the program reads it: icon files through Qt's ico plugin, condition
// pictures as Windows bitmaps, the chirp as a wave file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const QString kIcons = QStringLiteral(NIMBREL_PROGRAM_DIR "/icons/");
const QString kSounds = QStringLiteral(NIMBREL_PROGRAM_DIR "/sounds/");
const std::string kArt = NIMBREL_FIXTURES "/../resources/art";
const QString kGenerator = QStringLiteral(NIMBREL_BINARY_DIR "/tools/nimbrel_make_art");

// The condition icon names the weather feed sends (the feed parser's table).
// Each must have a picture; "sleat" is the feed's own spelling.
const std::set<std::string> kFeedConditionNames = {
    "chancetstorms", "chanceflurries", "chancerain", "chancesleat", "clear",
    "cloudy",        "fog",            "flurries",   "hazy",        "mostlycloudy",
    "mostlysunny",   "partlycloudy",   "partlysunny", "rain",       "sleat",
    "snow",          "sunny",          "thunderstorms", "tstorms",  "chancesnow",
};

// The names a list in resources/art declares: the first word of every line
// that is neither blank nor a comment.
std::vector<std::string> Names_in(const std::string& list) {
    std::ifstream in(kArt + "/" + list);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        if (words >> name && name[0] != '#') names.push_back(name);
    }
    return names;
}

QByteArray Read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::uint32_t Le(const QByteArray& b, int at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

::testing::AssertionResult Near(QRgb got, QRgb want, int tolerance) {
    const int d = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                            std::abs(qBlue(got) - qBlue(want))});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << QColor(got).name().toStdString() << " is not near " << QColor(want).name().toStdString();
}

TEST(ShippedArt, ConditionPicturesCoverExactlyTheFeedNamesAndTheFallback) {
    const std::vector<std::string> listed = Names_in("conditions.txt");
    std::set<std::string> expected = kFeedConditionNames;
    expected.insert("unknown");
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), expected);
    for (const std::string& name : expected) {
        EXPECT_TRUE(QFile::exists(kIcons + QString::fromStdString(name) + ".bmp")) << name;
    }
}

TEST(ShippedArt, ConditionPicturesAre64PixelUncompressed24BitBitmaps) {
    for (const std::string& name : Names_in("conditions.txt")) {
        SCOPED_TRACE(name);
        const QString path = kIcons + QString::fromStdString(name) + ".bmp";
        const QByteArray b = Read_all(path);
        ASSERT_GE(b.size(), 54);
        EXPECT_EQ(b.left(2), QByteArray("BM"));
        EXPECT_EQ(Le(b, 2, 4), static_cast<std::uint32_t>(b.size()));
        EXPECT_EQ(Le(b, 18, 4), 64u);  // width
        EXPECT_EQ(Le(b, 22, 4), 64u);  // height, positive: bottom-up rows
        EXPECT_EQ(Le(b, 28, 2), 24u);  // bits per pixel
        EXPECT_EQ(Le(b, 30, 4), 0u);   // no compression
        const QImage img(path);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(64, 64));
        EXPECT_NE(img.pixel(0, 0), img.pixel(32, 32)) << "nothing drawn on the tile";
    }
}

// Probes of the drawings: a picture stored upside down, mirrored or with its
// red and blue swapped shows the wrong colour at these points.
TEST(ShippedArt, ConditionPicturesKeepTheirOrientationAndColours) {
    struct Probe {
        const char* name;
        int x, y;
        QRgb colour;
    } const probes[] = {
        {"sunny", 32, 31, qRgb(0xFF, 0xB8, 0x2E)},  // the sun in the middle
        {"sunny", 2, 2, qRgb(0xDD, 0xEE, 0xFC)},    // clear sky in the corner
        {"fog", 36, 54, qRgb(0x98, 0xA5, 0xB4)},    // a fog bank near the bottom
        {"fog", 32, 4, qRgb(0xEC, 0xE9, 0xE4)},     // mist above the cloud
        {"partlycloudy", 18, 18, qRgb(0xFF, 0xB8, 0x2E)},  // the sun top left
    };
    for (const Probe& p : probes) {
        const QImage img(kIcons + p.name + ".bmp");
        ASSERT_FALSE(img.isNull()) << p.name;
        EXPECT_TRUE(Near(img.pixel(p.x, p.y), p.colour, 8)) << p.name << " at " << p.x << "," << p.y;
    }
}

TEST(ShippedArt, EveryIconFileHoldsEachSizeWithTransparency) {
    const std::set<int> sizes = {16, 24, 32, 48};
    for (const std::string& name : Names_in("icons.txt")) {
        SCOPED_TRACE(name);
        const QString path = kIcons + QString::fromStdString(name) + ".ico";
        QImageReader reader(path, "ico");
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        std::set<int> found;
        for (int i = 0; i < reader.imageCount(); ++i) {
            ASSERT_TRUE(reader.jumpToImage(i));
            const QImage img = reader.read();
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.width(), img.height());
            found.insert(img.width());
            EXPECT_TRUE(img.hasAlphaChannel());
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corner not transparent at " << img.width();
            bool drawn = false;
            for (int y = 0; y < img.height() && !drawn; ++y)
                for (int x = 0; x < img.width() && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) == 255;
            EXPECT_TRUE(drawn) << "nothing opaque at " << img.width();
        }
        EXPECT_EQ(found, sizes);

        const QIcon icon(path);
        for (int s : sizes) {
            EXPECT_EQ(icon.pixmap(QSize(s, s)).size(), QSize(s, s)) << s;
        }
    }
}

// The indicator lights must show their level's colour after the trip
// through the file: a swapped channel or premultiplied alpha changes it.
TEST(ShippedArt, IndicatorLightsShowTheirLevelColour) {
    struct Light {
        const char* name;
        QRgb lens;
    } const lights[] = {
        {"alert_gray", qRgb(0x9A, 0x99, 0x96)},  {"alert_green", qRgb(0x33, 0xD1, 0x7A)},
        {"alert_yellow", qRgb(0xF6, 0xE0, 0x2D)}, {"alert_amber", qRgb(0xFF, 0x94, 0x0A)},
        {"alert_red", qRgb(0xE0, 0x1B, 0x24)},
    };
    for (const Light& light : lights) {
        QImageReader reader(kIcons + light.name + ".ico", "ico");
        for (int i = 0; i < reader.imageCount(); ++i) {
            ASSERT_TRUE(reader.jumpToImage(i));
            const QImage img = reader.read();
            const int s = img.width();
            EXPECT_TRUE(Near(img.pixel(s / 2, s * 11 / 16), light.lens, 2))
                << light.name << " at " << s;
        }
    }
}

TEST(ShippedArt, ProgramPngIs256PixelsWithTransparentCorners) {
    const QImage img(kIcons + "nimbrel.png");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(256, 256));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(128, 128)), 255);
}

TEST(ShippedArt, ChirpIsAShortCleanMonoPcmWave) {
    const QByteArray b = Read_all(kSounds + "chirp.wav");
    ASSERT_GE(b.size(), 44);
    EXPECT_EQ(b.mid(0, 4), QByteArray("RIFF"));
    EXPECT_EQ(Le(b, 4, 4), static_cast<std::uint32_t>(b.size() - 8));
    EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
    EXPECT_EQ(Le(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);      // mono
    EXPECT_EQ(Le(b, 24, 4), 22050u);  // samples per second
    EXPECT_EQ(Le(b, 28, 4), 44100u);  // bytes per second
    EXPECT_EQ(Le(b, 34, 2), 16u);     // bits per sample
    EXPECT_EQ(b.mid(36, 4), QByteArray("data"));
    const std::uint32_t data = Le(b, 40, 4);
    ASSERT_EQ(data, static_cast<std::uint32_t>(b.size() - 44));

    const double seconds = data / 2 / 22050.0;
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 0.5);
    int peak = 0;
    for (std::uint32_t i = 0; i < data; i += 2) {
        peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le(b, 44 + i, 2))));
    }
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
    // Starting and ending on silence: no click.
    EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(b, 44, 2))), 100);
    EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(b, 44 + data - 2, 2))), 100);
}

// Runs the generator on the shipped lists into a fresh folder.
int Run_generator(const QString& art_dir, const QString& out_dir) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    run.setProcessEnvironment(env);
    run.start(kGenerator, {"--art", art_dir, "--out", out_dir});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit) return -1;
    return run.exitCode();
}

TEST(ShippedArt, DrawingAgainGivesTheSameBytes) {
    if (!QFile::exists(kGenerator)) GTEST_SKIP() << "generator not built";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ASSERT_EQ(Run_generator(QString::fromStdString(kArt), out.path()), 0);
    for (const QString& folder : {QString("icons"), QString("sounds")}) {
        const QString shipped = QStringLiteral(NIMBREL_PROGRAM_DIR "/") + folder + "/";
        for (const QString& file : QDir(out.path() + "/" + folder).entryList(QDir::Files)) {
            EXPECT_EQ(Read_all(out.path() + "/" + folder + "/" + file), Read_all(shipped + file))
                << folder.toStdString() << "/" << file.toStdString();
        }
    }
}

// A mistake in an art list stops the build instead of shipping a blank or
// missing picture, and a name can never lead outside the icons folder.
TEST(ShippedArt, GeneratorRefusesBrokenLists) {
    if (!QFile::exists(kGenerator)) GTEST_SKIP() << "generator not built";
    struct Case {
        const char* what;
        const char* icons;
        const char* conditions;
    } const cases[] = {
        {"a name with a path", "refresh\n", "../escape  clear sun\n"},
        {"a repeated name", "refresh\nrefresh\n", "clear  clear sun\n"},
        {"an unknown element", "refresh\n", "clear  clear sun moon\n"},
        {"an unknown tile", "refresh\n", "clear  night sun\n"},
        {"an icon with no drawing", "barometer\n", "clear  clear sun\n"},
        {"a missing list", nullptr, "clear  clear sun\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("art/nested"));
        auto put = [&](const char* name, const char* text) {
            if (!text) return;
            QFile f(dir.path() + "/art/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        put("icons.txt", c.icons);
        put("conditions.txt", c.conditions);
        EXPECT_GT(Run_generator(dir.path() + "/art", dir.path() + "/art/nested"), 0);
        EXPECT_FALSE(QFile::exists(dir.path() + "/art/escape.bmp"));
    }
}

}  // namespace
