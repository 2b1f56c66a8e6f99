/*
 * Paints one 760-pixel-wide sheet from files on disk: a row for each icon, then a grid of
 * condition pictures. Render_contact_sheet sizes the canvas from the two list lengths and passes
 * each icon's decoded images to Icon_row. The .ico and .bmp files must be written first, since
 * nothing is drawn from the recipes here. A file that cannot be read leaves its background and
 * name without a picture, and only a failed save is reported.
 */
#include "contact_sheet.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <map>

namespace {

const QColor kLight{0xF6, 0xF5, 0xF4};
const QColor kDark{0x24, 0x24, 0x24};
const QColor kPaper{0xFF, 0xFF, 0xFF};
const QColor kLabel{0x30, 0x30, 0x30};
constexpr int kRow = 60;
constexpr int kZoom = 4;

// Keys each decoded image by its width, so a later image of the same width replaces an earlier
// one. An unreadable file gives an empty map.
std::map<int, QImage> Read_icon(const QString& path) {
    std::map<int, QImage> sizes;
    QImageReader reader(path, "ico");
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage img = reader.read();
        if (!img.isNull()) sizes[img.width()] = img;
    }
    return sizes;
}

// One row: the name, the sizes on light and on dark, then 16 and 24 enlarged.
void Icon_row(QPainter& p, int y, const std::string& name, const std::map<int, QImage>& sizes) {
    p.setPen(kLabel);
    p.drawText(QRect(8, y, 100, kRow), Qt::AlignVCenter, QString::fromStdString(name));
    const int band_w = 16 + 24 + 32 + 48 + 5 * 10;
    for (int band = 0; band < 2; ++band) {
        const int x0 = 110 + band * (band_w + 10);
        p.fillRect(x0, y + 2, band_w, kRow - 4, band ? kDark : kLight);
        int x = x0 + 10;
        for (int s : {16, 24, 32, 48}) {
            const auto it = sizes.find(s);
            if (it != sizes.end()) p.drawImage(x, y + (kRow - s) / 2, it->second);
            // Advances even when a size is absent, so the columns stay aligned from row to row.
            x += s + 10;
        }
    }
    int x = 110 + 2 * (band_w + 10);
    for (int s : {16, 24}) {
        // The lookup is outside the band loop because both backgrounds show the same image.
        const auto it = sizes.find(s);
        for (int band = 0; band < 2; ++band) {
            const int box = s * kZoom / 2;
            p.fillRect(x, y + 2, box + 4, kRow - 4, band ? kDark : kLight);
            if (it != sizes.end()) {
                p.drawImage(QRect(x + 2, y + (kRow - box) / 2, box, box),
                            it->second.scaled(box, box, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            }
            x += box + 8;
        }
    }
}

}  // namespace

bool Render_contact_sheet(const std::string& program_dir, const std::vector<Art_line>& icons,
                          const std::vector<Art_line>& conditions, const std::string& png_path,
                          std::string& error) {
    const QString icons_dir = QString::fromStdString(program_dir) + "/icons/";
    const int per_line = 7, cell = 64 + 24;
    // Rounds up so a partly filled last row still gets space: 8 pictures give (8 + 6) / 7 = 2
    // rows, and none give 0.
    const int condition_rows = (static_cast<int>(conditions.size()) + per_line - 1) / per_line;
    const int width = 760;
    // Must match the steps taken below: kRow for each icon, cell + 8 for each condition row, and
    // the 16-pixel gaps. A change to one without the other cuts off the sheet.
    const int height = 16 + static_cast<int>(icons.size()) * kRow + 16 + condition_rows * (cell + 8) + 16;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    int y = 16;
    for (const Art_line& icon : icons) {
        Icon_row(p, y, icon.name, Read_icon(icons_dir + QString::fromStdString(icon.name) + ".ico"));
        y += kRow;
    }
    y += 16;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const int x = 8 + static_cast<int>(i % per_line) * (cell + 16);
        const int row_y = y + static_cast<int>(i / per_line) * (cell + 8);
        const QString name = QString::fromStdString(conditions[i].name);
        const QImage pic(icons_dir + name + ".bmp");
        p.fillRect(x, row_y, cell, 64 + 8, i % 2 ? kDark : kLight);
        if (!pic.isNull()) p.drawImage(x + (cell - 64) / 2, row_y + 4, pic);
        p.setPen(kLabel);
        p.drawText(QRect(x, row_y + 64 + 8, cell + 16, 16), Qt::AlignLeft, name);
    }
    // Painting has to finish before the image is saved.
    p.end();
    if (!sheet.save(QString::fromStdString(png_path), "PNG")) {
        error = "cannot write " + png_path;
        return false;
    }
    return true;
}
