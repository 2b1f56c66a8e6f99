#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tray/icon_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 32 x 32 RGBA canvas of one colour, with single pixels set on demand.
struct Canvas {
    Bytes rgba = Bytes(32 * 32 * 4);
    explicit Canvas(Rgb fill, std::uint8_t alpha = 255) {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) Set(x, y, fill, alpha);
    }
    void Set(int x, int y, Rgb c, std::uint8_t alpha = 255) {
        std::uint8_t* p = &rgba[(y * 32 + x) * 4];
        p[0] = static_cast<std::uint8_t>(c >> 16);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c);
        p[3] = alpha;
    }
};

Bytes File_of(const Canvas& canvas) {
    IconFile file = IconFile_New();
    Icon& icon = Icon_New(file, 0);
    Sel_PasteFromCanvas(icon, canvas.rgba.data(), 32, 32, 32 * 4);
    return Icon_file_bytes(icon);
}

Bytes Slice(const Bytes& b, std::size_t offset, std::size_t size) {
    return Bytes(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + size));
}

bool All_equal(const Bytes& b, std::uint8_t value) {
    for (std::uint8_t v : b)
        if (v != value) return false;
    return true;
}

constexpr std::size_t Bitmap_at = 126, Mask_at = 638;

TEST(IconFile, HeadersAndPaletteAsReadersExpect) {
    const Bytes file = File_of(Canvas(0xFFFFFF));
    ASSERT_EQ(file.size(), Temp_icon_file_size);
    EXPECT_EQ(Slice(file, 0, 22), (Bytes{0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x20, 0x20, 0x10, 0x00,
                                          0x00, 0x00, 0x00, 0x00, 0xE8, 0x02, 0x00, 0x00, 0x16, 0x00,
                                          0x00, 0x00}));
    // Bitmap header: size 40, 32 wide, 64 high (bitmap plus mask), one plane,
    // 4 bits, no compression, image size 512 (the colour bitmap alone), zeros.
    Bytes header = {40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0x00, 0x02, 0, 0};
    header.resize(40, 0);
    EXPECT_EQ(Slice(file, 22, 40), header);
    // Palette entries are blue, green, red, 0: 0x800000 (index 1) is 00 00 80 00.
    EXPECT_EQ(Slice(file, 62 + 4 * 1, 4), (Bytes{0x00, 0x00, 0x80, 0x00}));
    EXPECT_EQ(Slice(file, 62 + 4 * 12, 4), (Bytes{0xFF, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Slice(file, 62 + 4 * 14, 4), (Bytes{0xFF, 0xFF, 0x00, 0x00}));
}

TEST(IconFile, WhiteAndCanvasTransparencyLeaveCellsTransparent) {
    for (const Canvas& canvas : {Canvas(0xFFFFFF), Canvas(0x123456, 0)}) {
        const Bytes file = File_of(canvas);
        EXPECT_TRUE(All_equal(Slice(file, Bitmap_at, 512), 0x00));
        EXPECT_TRUE(All_equal(Slice(file, Mask_at, 128), 0xFF));
    }
}

TEST(IconFile, OneColourFillsBitmapAndClearsMask) {
    const Bytes file = File_of(Canvas(0x0000FF));  // palette index 12
    EXPECT_TRUE(All_equal(Slice(file, Bitmap_at, 512), 0xCC));
    EXPECT_TRUE(All_equal(Slice(file, Mask_at, 128), 0x00));
}

// Rows run bottom up, two pixels a byte with the left one high, and mask bit 7
// is the leftmost pixel.
TEST(IconFile, PixelPlacesInBitmapAndMask) {
    Canvas canvas(0xFFFFFF);
    canvas.Set(1, 0, 0xFF0000);    // index 9, top row: the file's last row
    canvas.Set(0, 31, 0x008000);   // index 2, bottom row: the file's first row
    canvas.Set(31, 31, 0x000000);  // black is index 0 but not transparent
    const Bytes file = File_of(canvas);
    EXPECT_EQ(file[Bitmap_at + 31 * 16], 0x09);
    EXPECT_EQ(file[Bitmap_at], 0x20);
    EXPECT_EQ(file[Bitmap_at + 15], 0x00);
    EXPECT_EQ(file[Mask_at + 31 * 4], 0xBF);
    EXPECT_EQ(file[Mask_at], 0x7F);
    EXPECT_EQ(file[Mask_at + 3], 0xFE);
    EXPECT_EQ(file[Mask_at + 4], 0xFF);
}

TEST(IconFile, NearestColourEarlierEntryWinsTie) {
    // 0x400000 lies exactly between black and 0x800000.
    const Rgb pair[] = {0x000000, 0x800000};
    const Rgb reversed[] = {0x800000, 0x000000};
    EXPECT_EQ(FindClosestColorInTable(0x400000, pair, 2), 0);
    EXPECT_EQ(FindClosestColorInTable(0x400000, reversed, 2), 0);
    // The weighting counts unequal channel differences too: by plain distance
    // 0x0010C0 is nearer 0x0000FF, by this one nearer 0x000080.
    const auto& palette = GetDefaultColorTable();
    EXPECT_EQ(FindClosestColorInTable(0x0010C0, palette.data(), 16), 4);
    EXPECT_EQ(FindClosestColorInTable(0xFFFFFF, palette.data(), 16), 15);
    EXPECT_EQ(FindClosestColorInTable(0x123456, palette.data(), 0), -1);

    Canvas canvas(0x400000);
    const Bytes file = File_of(canvas);
    EXPECT_TRUE(All_equal(Slice(file, Bitmap_at, 512), 0x00));  // black, index 0
    EXPECT_TRUE(All_equal(Slice(file, Mask_at, 128), 0x00));    // and not transparent
}

class IconFileSave : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("nimbrel_icon_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "temp.ico").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(IconFileSave, WritesTheBytesAndNamesTheFile) {
    IconFile file = IconFile_New();
    EXPECT_EQ(file.name, "[Untitled]");
    EXPECT_EQ(IconFile_Save(file, path_), 0);  // no icon yet
    Icon_New(file, 0);
    EXPECT_EQ(file.icons.front().description, "32x32, 16 Colors");
    ASSERT_EQ(IconFile_Save(file, path_), 1);
    EXPECT_EQ(file.name, path_);
    EXPECT_EQ(Read(path_), Icon_file_bytes(file.icons.front()));
    EXPECT_FALSE(std::filesystem::exists(path_ + ".part"));
}

TEST_F(IconFileSave, FailedSaveLeavesTheOldFileWhole) {
    IconFile old_file = IconFile_New();
    Icon_New(old_file, 0);
    ASSERT_EQ(IconFile_Save(old_file, path_), 1);
    const Bytes before = Read(path_);

    IconFile file = IconFile_New();
    Icon& icon = Icon_New(file, 0);
    Icon_SetPixel(icon, 0, 0, 9);
    std::filesystem::create_directory(path_ + ".part");  // the temporary name is taken
    std::string error;
    EXPECT_EQ(IconFile_Save(file, path_, &error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(path_), before);
    EXPECT_EQ(file.name, "[Untitled]");

    // A directory where the file should be: the temporary file is removed.
    std::filesystem::remove(path_ + ".part");
    const std::string taken = (dir_ / "taken.ico").string();
    std::filesystem::create_directory(taken);
    EXPECT_EQ(IconFile_Save(file, taken), 0);
    EXPECT_FALSE(std::filesystem::exists(taken + ".part"));
    EXPECT_EQ(IconFile_Save(file, (dir_ / "no_such" / "temp.ico").string()), 0);
}

}  // namespace
