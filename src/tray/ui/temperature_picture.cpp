/*
 * Draws a Temperature_look as an image and delivers it in two forms. The tray gets smooth pictures
 * at several sizes, while the file gets one hard-edged 32 x 32 canvas that is matched to the
 * icon's palette. Both go through Draw_temperature_picture, which scales a cached outline of the
 * text to the square.
 */
#include "tray/ui/temperature_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <algorithm>

namespace {

// Digits taller than wide read best in a tray; the text may grow up to this
// much taller than its font's own shape.
constexpr qreal Max_stretch = 1.6;

// fromRgb makes the colour opaque whatever the top byte holds, so background pixels reach the icon
// file with alpha 255.
QColor Color_of(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QPainterPath Text_path(const QString& text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// Keeps the outline of the last text, so the six tray sizes build it once. The reference shows
// another text after a call with a different one.
const QPainterPath& Glyphs(const QString& text) {
    static QString cached_text;
    static QPainterPath cached;
    if (text != cached_text || cached.isEmpty()) {
        cached = Text_path(text);
        cached_text = text;
    }
    return cached;
}

// Texts are stretched to the height of a digit, never beyond: "--" keeps
// the thin strokes of a minus sign instead of growing into two blocks.
qreal Digit_height() {
    static const qreal height = Text_path(QStringLiteral("0")).boundingRect().height();
    return height;
}

}  // namespace

QImage Draw_temperature_picture(const Temperature_look& look, int side, qreal dpr, bool smooth) {
    const int px = std::max(1, qRound(side * dpr));
    // Sel_PasteFromCanvas reads bytes in the order R, G, B, A, which this format gives on any
    // machine.
    QImage image(px, px, QImage::Format_RGBA8888);
    const bool clear = smooth && look.background == Transparency_color;
    image.fill(clear ? QColor(Qt::transparent) : Color_of(look.background));

    const QPainterPath& glyphs = Glyphs(QString::fromLatin1(look.text.c_str()));
    const QRectF box = glyphs.boundingRect();
    if (box.width() > 0 && box.height() > 0) {
        // The margin is a sixteenth of the side, at least one pixel: 32 pixels leave 28, and 16
        // leave 14.
        const qreal room = px - 2 * std::max<qreal>(1, px / 16.0);
        const qreal sx = room / box.width();
        // Width is filled first, then height up to the stretch limit. With room 28 and a box 140 x
        // 75, no lower than a digit, sx is 0.2; filling the height would need 0.37, so sy stops at
        // 0.32 and the text is 24 high.
        const qreal sy = std::min(room / std::max(box.height(), Digit_height()), sx * Max_stretch);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        // The steps reach the outline in reverse: its box is centred on the origin, scaled, then
        // moved to the middle of the image.
        painter.translate(px / 2.0, px / 2.0);
        painter.scale(sx, sy);
        painter.translate(-box.center());
        painter.fillPath(glyphs, Color_of(look.text_color));
    }
    // Set after painting, because a painter opened on an image with a ratio scales its coordinates
    // by it, and those above are already device pixels.
    image.setDevicePixelRatio(dpr);
    return image;
}

QIcon Temperature_tray_icon(const Temperature_look& look) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(Draw_temperature_picture(look, side, dpr, true)));
    return icon;
}

int Save_temperature_icon(const Temperature_look& look, const std::string& path,
                          std::string* error) {
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error) *error = "cannot create the folder";
        return 0;
    }
    // A ratio of 1.0 gives exactly the icon's 32 x 32 pixels, whatever the screen uses.
    const QImage canvas = Draw_temperature_picture(look, 32, 1.0, false);
    IconFile file = IconFile_New();
    // A reference into `file`, so filling it fills what IconFile_Save writes; adding another icon
    // before then would end its life.
    Icon& icon = Icon_New(file, 0);
    Sel_PasteFromCanvas(icon, canvas.constBits(), canvas.width(), canvas.height(),
                        static_cast<int>(canvas.bytesPerLine()));
    return IconFile_Save(file, path, error);
}
