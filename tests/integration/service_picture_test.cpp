// The service's pictures are GIF files that a real decoder reads at their
// size and frame count, and the GIF writer's coding survives decoding.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <random>
#include <string>

#include "integration/service_client.h"
#include "service/shared/gif_encoder.h"
#include "service/weather_service.h"

using service_test::raw_get;

namespace {

struct Decoded {
    QSize size;
    int frames = 0;
    bool all_read = true;
};

Decoded decode(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<int>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    Decoded decoded;
    decoded.size = reader.size();
    for (int i = 0; i < 50 && reader.canRead(); ++i) {
        if (reader.read().isNull()) decoded.all_read = false;
        ++decoded.frames;
    }
    return decoded;
}

TEST(ServicePictures, EveryImageAddressGivesAGifOfItsSizeAndFrames) {
    struct Case {
        const char* target;
        QSize size;
        int frames;
    } const cases[] = {
        {"/data/640x480/2xsw_st.gif", {640, 480}, 1},
        {"/data/640x480/2xuk_ws_anim.gif", {640, 480}, 6},
        {"/data/640x480/nw_jt_anim.gif", {640, 480}, 6},
        {"/data/640x480/2xradarsw_anim.gif", {640, 480}, 6},
        {"/data/640x480/2xus_rd.gif", {640, 480}, 1},
        {"/cgi-bin/radar/CRVNIDS?station=IWA&brand=crv&num=6&delay=50&type=N0R&frame=0&scale=1&noclutter=1"
         "&lat=33.791401&lon=-111.963699&label=Copper_Mesa,+AZ", {640, 480}, 6},
        {"/cgi-bin/radar/CRVNIDS?station=IWA&brand=crv&num=1&delay=15&type=N0R&frame=0&scale=&noclutter=1"
         "&lat=33.791401&lon=-111.963699&label=Copper_Mesa,+AZ", {640, 480}, 1},
        {"/data/severe/current_severe_nostatefarm.gif", {640, 480}, 1},
        {"/data/severe/tomorrow_severeforecast.gif", {640, 480}, 1},
        {"/data/severe/current_REP_nostatefarm.gif", {640, 480}, 1},
        {"/data/images/tropical.gif", {640, 480}, 1},
        {"/Nimbrel/linkicon.gif", {32, 32}, 1},
    };
    nimbrel_service::WeatherService service;
    ASSERT_TRUE(service.start()) << service.error();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto reply = raw_get(service.port(), c.target);
        ASSERT_EQ(reply.status, 200);
        EXPECT_NE(reply.head.find("Content-Type: image/gif"), std::string::npos);
        auto decoded = decode(reply.body);
        EXPECT_EQ(decoded.size, c.size);
        EXPECT_EQ(decoded.frames, c.frames);
        EXPECT_TRUE(decoded.all_read);
    }
    EXPECT_EQ(raw_get(service.port(), "/data/640x480/2xsw_zz.gif").status, 404) << "unknown map type";
}

// Random indices fill the code table again and again (clear codes); a flat
// frame and a slow ramp grow long codes up to 12 bits.
TEST(GifEncoder, EveryPixelSurvivesARealDecoder) {
    nimbrel_service::GifPicture picture;
    picture.width = 173;
    picture.height = 91;
    std::mt19937 random(7);
    for (int i = 0; i < 256; ++i) {
        picture.palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>((i * 37) & 0xFF)};
    }
    const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<std::uint8_t> noisy(size), flat(size, 200), ramp(size);
    for (auto& p : noisy) p = static_cast<std::uint8_t>(random() & 0xFF);
    for (std::size_t i = 0; i < size; ++i) ramp[i] = static_cast<std::uint8_t>((i / 97) & 0xFF);
    picture.frames = {noisy, flat, ramp};

    const std::string gif = nimbrel_service::encode_gif(picture);
    QByteArray data(gif.data(), static_cast<int>(gif.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (std::size_t f = 0; f < picture.frames.size(); ++f) {
        SCOPED_TRACE(f);
        QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.size(), QSize(picture.width, picture.height));
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const auto& want = picture.palette[picture.frames[f][y * picture.width + x]];
                if (image.pixel(x, y) != qRgb(want.r, want.g, want.b)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
    EXPECT_FALSE(reader.canRead());
}

}  // namespace
