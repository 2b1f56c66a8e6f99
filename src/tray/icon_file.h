#pragma once
// The temperature icon as the tray writes it: one 32 x 32 icon with the fixed
// 16-colour palette, filled from a drawn canvas and saved in the ICO format
// ("temp.ico", 766 bytes). Other programs read that file, so its bytes are
// fixed here field by field. Plain C++, main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr int Transparent_index = -2;
// The colour selector's transparency colour: a drawn pixel of this colour
// leaves its cell transparent.
constexpr Rgb Transparency_color = 0xFFFFFF;
constexpr int Icon_cells = 48;  // the cell grid; the image is its top-left corner
constexpr std::size_t Temp_icon_file_size = 766;

// One image. Type 0 (32 x 32, 16 colours, 4 bits a pixel) is the only type.
struct Icon {
    int num_colors = 16;
    int bits_per_pixel = 4;
    int height = 32;
    int width = 32;
    int xor_size = 512;      // height x xor_row_bytes
    int and_size = 128;      // height x and_row_bytes
    int xor_row_bytes = 16;  // width x bits / 8, rounded up to 4
    int and_row_bytes = 4;   // width / 8, rounded up to 4
    Text<48> description;    // "32x32, 16 Colors"
    int type = 0;
    std::array<Rgb, 16> color_table{};
    // pixels[x][y]: a palette index 0..15 or Transparent_index.
    std::array<std::array<int, Icon_cells>, Icon_cells> pixels{};
};

// An icon file: its icons in order and the path it was last saved to.
struct IconFile {
    std::vector<Icon> icons;
    Text<260> name = "[Untitled]";
};

// The default 16-colour palette, index 0 black to index 15 white.
const std::array<Rgb, 16>& GetDefaultColorTable();

IconFile IconFile_New();
// Appends a new type-0 icon (every cell transparent, the default palette) and
// returns it; the reference lives until the next icon is added.
Icon& Icon_New(IconFile& file, int type);
// Sets cell (x, y); a cell outside the grid is ignored.
void Icon_SetPixel(Icon& icon, int x, int y, int index);

// The entry of `table` nearest to `color` by the weighted distance
// 3(dR^2 + dG^2 + dB^2) + (dR - dG)^2 + (dR - dB)^2 + (dG - dB)^2; the earliest
// entry wins a tie, and an exact match ends the search. -1 for an empty table.
int FindClosestColorInTable(Rgb color, const Rgb* table, int count);

// Fills the icon from a drawn canvas: `rgba` holds `height` rows of `stride`
// bytes, each pixel R, G, B, A, top row first. Only the icon's top-left
// width x height pixels are read (fewer when the canvas is smaller). A pixel
// with alpha 0 is transparent; any other is matched against white (the
// transparency colour, first) and the icon's palette: white leaves the cell
// transparent, palette entry k sets index k.
void Sel_PasteFromCanvas(Icon& icon, const std::uint8_t* rgba, int width, int height, int stride);

// The file's bytes for `icon` (766 for type 0): header, bitmap header,
// palette, colour bitmap bottom row first, transparency mask.
std::vector<std::uint8_t> Icon_file_bytes(const Icon& icon);

// Writes the file's first icon to `path` through a temporary file renamed
// over it, and stores the path in the file's name. Returns 1 when written;
// 0 when the file has no icon or anything fails, leaving an earlier file at
// `path` whole. `error` (when given) receives the system's reason.
int IconFile_Save(IconFile& file, const std::string& path, std::string* error = nullptr);
