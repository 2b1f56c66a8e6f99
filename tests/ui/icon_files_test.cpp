// Icon files are read once and read again only when they change, so a picture
// shown at every tick is one icon with one set of pixmaps.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/icon_files.h"

namespace {

bool Write_picture(const QString& path, int side, Qt::GlobalColor colour) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

TEST(IconFiles, SameFileIsOneIconUntilItChangesOrGoes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("alert.png");
    ASSERT_TRUE(Write_picture(path, 16, Qt::red));
    const std::string file = path.toStdString();

    const QIcon first = Icon_from_file(file);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(Icon_from_file(file).cacheKey(), first.cacheKey());
    EXPECT_EQ(Icon_from_file(file).pixmap(16, 16).cacheKey(), first.pixmap(16, 16).cacheKey())
        << "drawn again from the same pixmap, not a new one";

    ASSERT_TRUE(Write_picture(path, 32, Qt::blue));  // another size: another file length
    const QIcon changed = Icon_from_file(file);
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_EQ(changed.availableSizes().value(0), QSize(32, 32));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(Icon_from_file(file).isNull());
    EXPECT_TRUE(Icon_from_file(dir.filePath("never-there.ico").toStdString()).isNull());
}

}  // namespace
