// Draws the program's shipped art: the icon files, the condition pictures,
// the program's PNG icon and the default chirp sound, from the lists in
// resources/art. Every output is a pure function of those lists and this
// code (no dates, no random numbers), so two runs give the same bytes.
//
//   nimbrel_make_art --art <resources/art> --out <program dir> [--sheet <png>]
//                    [--hicolor <dir>]
//
// --hicolor also draws the program's icon at each size of the desktop's icon
// theme, as <dir>/<N>x<N>/apps/nimbrel.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>

#include "art_lists.h"
#include "bmp_file.h"
#include "byte_sink.h"
#include "chirp.h"
#include "condition_pictures.h"
#include "contact_sheet.h"
#include "icon_catalog.h"
#include "ico_file.h"
#include "wav_file.h"

namespace {

constexpr unsigned kSoundRate = 22050;
constexpr int kProgramPngSize = 256;

constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct Options {
    std::string art, out, sheet, hicolor;
};

bool Parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--art") o.art = value;
        else if (key == "--out") o.out = value;
        else if (key == "--sheet") o.sheet = value;
        else if (key == "--hicolor") o.hicolor = value;
        else return false;
    }
    return argc % 2 == 1 && !o.art.empty() && !o.out.empty();
}

bool Fail(const std::string& why) {
    std::fprintf(stderr, "nimbrel_make_art: %s\n", why.c_str());
    return false;
}

bool Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || !Write_file(path, bytes)) return Fail("cannot write " + path);
    return true;
}

bool Make_icons(const std::vector<Art_line>& icons, const std::string& dir) {
    for (const Art_line& icon : icons) {
        const Icon_drawing drawing = Find_icon_drawing(icon.name);
        if (!drawing) return Fail("no drawing for icon \"" + icon.name + "\"");
        std::vector<QImage> images;
        for (int size : kIconSizes) images.push_back(Draw_icon(drawing, size));
        if (!Put(dir + "/" + icon.name + ".ico", Ico_bytes(images))) return false;
    }
    return true;
}

bool Make_program_png(const std::string& dir) {
    const std::string path = dir + "/nimbrel.png";
    if (!Draw_icon(Draw_nimbrel, kProgramPngSize).save(QString::fromStdString(path), "PNG"))
        return Fail("cannot write " + path);
    return true;
}

// Each size drawn on its own pixel grid, not scaled down from a large one, so
// that the small sizes stay crisp.
bool Make_theme_icons(const std::string& dir) {
    for (int size : kThemeIconSizes) {
        const std::string folder =
            dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!QDir().mkpath(QString::fromStdString(folder))) return Fail("cannot create " + folder);
        const std::string path = folder + "/nimbrel.png";
        if (!Draw_icon(Draw_nimbrel, size).save(QString::fromStdString(path), "PNG"))
            return Fail("cannot write " + path);
    }
    return true;
}

bool Make_conditions(const std::vector<Art_line>& conditions, const std::string& dir) {
    for (const Art_line& c : conditions) {
        QImage picture;
        std::string error;
        if (!Draw_condition(c.words, picture, error)) return Fail(c.name + ": " + error);
        if (!Put(dir + "/" + c.name + ".bmp", Bmp24_bytes(picture))) return false;
    }
    return true;
}

bool Run(const Options& o) {
    std::vector<Art_line> icons, conditions;
    std::string error;
    if (!Read_art_list(o.art + "/icons.txt", icons, error) ||
        !Read_art_list(o.art + "/conditions.txt", conditions, error)) {
        return Fail(error);
    }
    const std::string icons_dir = o.out + "/icons", sounds_dir = o.out + "/sounds";
    if (!QDir().mkpath(QString::fromStdString(icons_dir)) ||
        !QDir().mkpath(QString::fromStdString(sounds_dir))) {
        return Fail("cannot create the folders below " + o.out);
    }
    if (!Make_icons(icons, icons_dir) || !Make_program_png(icons_dir) ||
        !Make_conditions(conditions, icons_dir) ||
        !Put(sounds_dir + "/chirp.wav", Wav_bytes(Chirp_samples(kSoundRate), kSoundRate))) {
        return false;
    }
    if (!o.hicolor.empty() && !Make_theme_icons(o.hicolor)) return false;
    if (!o.sheet.empty() && !Render_contact_sheet(o.out, icons, conditions, o.sheet, error)) {
        return Fail(error);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Options options;
    if (!Parse_options(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: nimbrel_make_art --art <art dir> --out <program dir> [--sheet <png>] "
                     "[--hicolor <dir>]\n");
        return 2;
    }
    return Run(options) ? 0 : 1;
}
