/*
 * Builds a one-image, 16-colour icon in memory and writes it as an icon file. Icon_New supplies a
 * fully transparent grid, Sel_PasteFromCanvas maps RGBA pixels to palette indices in it, and
 * IconFile_Save turns the first icon into bytes and replaces the target file. Cells are addressed
 * as pixels[x][y] with y counted from the top; the bottom-up row order of the format appears only
 * while the bytes are written.
 */
#include "tray/icon_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Writes the low byte first whatever the machine's own order: 0x0102 becomes 02 01. Put32 likewise
// sends its low half first.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

int Component(Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// Squared distance that adds a penalty when the channels shift unequally. A shift of 10 in all
// three gives 3 * 300 = 900; +10 red and -10 green gives 3 * 200 + 400 + 100 + 100 = 1200, so a
// change of hue counts for more than one of brightness.
long Color_distance(Rgb a, Rgb b) {
    const long dr = Component(a, 16) - Component(b, 16);
    const long dg = Component(a, 8) - Component(b, 8);
    const long db = Component(a, 0) - Component(b, 0);
    return 3 * (dr * dr + dg * dg + db * db) + (dr - dg) * (dr - dg) + (dr - db) * (dr - db) +
           (dg - db) * (dg - db);
}

int Cell(const Icon& icon, int x, int y) { return icon.pixels[x][y]; }

// Packs two cells into a byte, the left one in the high half: indices 9 and 12 give 0x9C. Negative
// cells, and the missing partner in an odd width, are written as 0. Each row is then filled up to
// xor_row_bytes.
void Put_color_bitmap(std::vector<std::uint8_t>& out, const Icon& icon) {
    for (int y = icon.height - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < icon.width; x += 2, ++written) {
            const int hi = Cell(icon, x, y) < 0 ? 0 : Cell(icon, x, y);
            const int lo = x + 1 >= icon.width || Cell(icon, x + 1, y) < 0 ? 0 : Cell(icon, x + 1, y);
            out.push_back(static_cast<std::uint8_t>((hi & 0xF) << 4 | (lo & 0xF)));
        }
        for (; written < icon.xor_row_bytes; ++written) out.push_back(0);
    }
}

// One bit per cell, leftmost in the top bit, set where the cell is transparent. If only the first
// and third of eight cells are transparent the byte is 0x80 | 0x20 = 0xA0.
void Put_mask(std::vector<std::uint8_t>& out, const Icon& icon) {
    for (int y = icon.height - 1; y >= 0; --y) {
        int written = 0;
        for (int x = 0; x < icon.width; x += 8, ++written) {
            std::uint8_t byte = 0;
            for (int k = 0; k < 8 && x + k < icon.width; ++k)
                if (Cell(icon, x + k, y) == Transparent_index) byte |= static_cast<std::uint8_t>(0x80 >> k);
            out.push_back(byte);
        }
        for (; written < icon.and_row_bytes; ++written) out.push_back(0);
    }
}

// No fsync: the file is rewritten every few seconds, and the rename alone
// keeps readers from ever seeing half of it.
bool Write_all(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes buffered data and can fail by itself, so its result counts too. It stands
    // first so that the file is closed even after a short write.
    return std::fclose(f) == 0 && written;
}

}  // namespace

// Entries are 0xRRGGBB, and their positions are the numbers kept in the cells; reordering them
// would recolour icons.
const std::array<Rgb, 16>& GetDefaultColorTable() {
    static const std::array<Rgb, 16> table = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
        0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return table;
}

IconFile IconFile_New() { return IconFile{}; }

Icon& Icon_New(IconFile& file, int type) {
    // The icon is prepared in a local and copied into the file, so later edits must go through the
    // returned reference.
    Icon icon;
    icon.type = type;
    icon.description.format("%dx%d, %d Colors", icon.height, icon.width, icon.num_colors);
    icon.color_table = GetDefaultColorTable();
    for (auto& column : icon.pixels) column.fill(Transparent_index);
    file.icons.push_back(icon);
    return file.icons.back();
}

void Icon_SetPixel(Icon& icon, int x, int y, int index) {
    // The bounds are those of the cell array, not the icon's own width and height.
    if (x < 0 || y < 0 || x >= Icon_cells || y >= Icon_cells) return;
    icon.pixels[x][y] = index;
}

// Returns -1 for an empty table. On a tie the lower index wins, because only a strictly smaller
// distance replaces the best.
int FindClosestColorInTable(Rgb color, const Rgb* table, int count) {
    int best = -1;
    long best_distance = 0;
    for (int i = 0; i < count; ++i) {
        const long d = Color_distance(color, table[i]);
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
        if (d == 0) break;
    }
    return best;
}

// Copies the overlap of canvas and icon, starting at the top left. The stride is in bytes and may
// exceed 4 * width. Skipped pixels leave their cell unchanged, so a fresh icon stays transparent
// there.
void Sel_PasteFromCanvas(Icon& icon, const std::uint8_t* rgba, int width, int height, int stride) {
    if (!rgba) return;
    // Entry 0 is the transparency colour, entries 1..16 the palette.
    Rgb lookup[17];
    lookup[0] = Transparency_color;
    for (int i = 0; i < 16; ++i) lookup[i + 1] = icon.color_table[i];
    bool have_previous = false;
    Rgb previous = 0;
    int entry = 0;
    for (int y = 0; y < icon.height && y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < icon.width && x < width; ++x) {
            const std::uint8_t* p = row + 4 * x;
            if (p[3] == 0) continue;  // the canvas's own transparency
            const Rgb color = static_cast<Rgb>(p[0]) << 16 | static_cast<Rgb>(p[1]) << 8 | p[2];
            // Runs of equal colour reuse the last match, saving 17 comparisons per pixel.
            if (!have_previous || color != previous) {
                entry = FindClosestColorInTable(color, lookup, 17);
                previous = color;
                have_previous = true;
            }
            // The lookup is one ahead of the palette: entry 10 is palette index 9. Entry 0 means
            // the transparency colour was nearest, so nothing is drawn.
            if (entry > 0) Icon_SetPixel(icon, x, y, entry - 1);
        }
    }
}

std::vector<std::uint8_t> Icon_file_bytes(const Icon& icon) {
    std::vector<std::uint8_t> out;
    // Covers the 40-byte header, 4 bytes per palette entry and both bitmaps. xor_size and and_size
    // must match what the two bitmap writers append, or the recorded length is wrong.
    const std::uint32_t image_bytes =
        static_cast<std::uint32_t>(40 + 4 * icon.num_colors + icon.xor_size + icon.and_size);
    out.reserve(22 + image_bytes);
    Put16(out, 0);  // reserved
    Put16(out, 1);  // resource type: icon
    Put16(out, 1);  // image count
    out.push_back(static_cast<std::uint8_t>(icon.width));
    out.push_back(static_cast<std::uint8_t>(icon.height));
    out.push_back(static_cast<std::uint8_t>(icon.num_colors));
    out.push_back(0);
    Put16(out, 0);  // colour planes: 0, as readers of this file expect
    Put16(out, 0);  // bits per pixel: likewise 0
    Put32(out, image_bytes);
    // Offset of the image data: a 6-byte file header and one 16-byte directory entry, 22 in all.
    Put32(out, 6 + 16 * 1);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(icon.width));
    Put32(out, static_cast<std::uint32_t>(2 * icon.height));  // colour bitmap plus mask
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(icon.bits_per_pixel));
    Put32(out, 0);  // no compression
    Put32(out, static_cast<std::uint32_t>(icon.xor_size));
    for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolutions, colours used, important
    for (int i = 0; i < icon.num_colors; ++i) {
        const Rgb c = icon.color_table[i];
        // Palette entries go out as blue, green, red and a zero byte, so 0x800000 becomes 00 00 80
        // 00.
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
        out.push_back(0);
    }
    Put_color_bitmap(out, icon);
    Put_mask(out, icon);
    return out;
}

int IconFile_Save(IconFile& file, const std::string& path, std::string* error) {
    if (file.icons.empty()) {
        if (error) *error = "no icon to write";
        return 0;
    }
    // The bytes go to a neighbouring file that is renamed only when complete, so a failed write
    // leaves the target as it was.
    const std::string temporary = path + ".part";
    if (!Write_all(temporary, Icon_file_bytes(file.icons.front())) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The error text is taken before the clean-up, since remove may change errno.
        if (error) *error = std::strerror(errno);
        std::remove(temporary.c_str());
        return 0;
    }
    file.name = path;
    return 1;
}
