// Screen pictures: cells in the PC colours of their attributes, glyph dots in the
// foreground, the cursor's lines, and a PNG of 640 × 400 that reads back the same.
#include <gtest/gtest.h>
#include <png.h>

#include <stdexcept>

#include "pc/bios_calls.h"
#include "rig/screen_shot.h"
#include "support/rig.h"

namespace {

using script_rig::pc_colour;
using script_rig::Rgb;

// PC colour indices as pc_colour takes them; in an attribute byte the low nibble picks the
// foreground and the high nibble the background, so 1Eh is YELLOW on BLUE and F4h is RED on WHITE.
constexpr int YELLOW = 14, BLUE = 1, LIGHT_GREY = 7, BLACK = 0, WHITE = 15, RED = 4;

class ScreenShot : public ::testing::Test {
protected:
    rig::Rig machine{rig::Drive::empty};

    // Writes straight into the emulated video page, two bytes per cell (character, then attribute)
    // at 80 cells a row, so row 1, column 0 starts at byte 160.
    void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
        auto page = machine.pc.video_page();
        page[static_cast<std::size_t>(row * 80 + col) * 2] = ch;
        page[static_cast<std::size_t>(row * 80 + col) * 2 + 1] = attr;
    }
    // The picture is packed RGB, row after row; at 640 × 400 each of the 80 × 25 cells is 8 × 16
    // pixels, so (7, 15) is the bottom-right pixel of cell (0, 0).
    static Rgb pixel(const std::vector<std::uint8_t>& pixels, int x, int y) {
        std::size_t at = static_cast<std::size_t>(y * script_rig::SHOT_WIDTH + x) * 3;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
};

TEST_F(ScreenShot, DrawsGlyphsInTheColoursOfTheirAttributesAndTheCursor) {
    put(0, 0, 0xDB, 0x1E);  // full block, yellow on blue
    put(0, 1, ' ', 0x1E);
    put(1, 0, 0xDC, 0xF4);  // lower half block, red on white
    pc::bios::set_cursor(machine.pc, 2, 3, 0);
    auto pixels = script_rig::render_screen(machine.pc);
    ASSERT_EQ(pixels.size(), 640u * 400u * 3u);
    EXPECT_EQ(pixel(pixels, 7, 15), pc_colour(YELLOW));
    // (8, 0) is the top-left pixel of cell (0, 1), a space, so it shows only the background.
    EXPECT_EQ(pixel(pixels, 8, 0), pc_colour(BLUE));
    // A lower half block leaves pixel row 16, the top of cell row 1, in the background and row 31,
    // its bottom, in the foreground.
    EXPECT_EQ(pixel(pixels, 0, 16), pc_colour(WHITE));
    EXPECT_EQ(pixel(pixels, 0, 31), pc_colour(RED));
    // The cursor: two lines near the bottom of its cell, in the cell's foreground.
    EXPECT_EQ(pixel(pixels, 24, 32 + 12), pc_colour(BLACK));
    EXPECT_EQ(pixel(pixels, 24, 32 + 13), pc_colour(LIGHT_GREY));
    EXPECT_EQ(pixel(pixels, 31, 32 + 14), pc_colour(LIGHT_GREY));
    EXPECT_EQ(pixel(pixels, 24, 32 + 15), pc_colour(BLACK));
    EXPECT_EQ(pixel(pixels, 32, 32 + 13), pc_colour(BLACK));
}

TEST_F(ScreenShot, DrawsNoCursorWhenItIsHiddenOffTheScreen) {
    pc::bios::set_cursor(machine.pc, 80, 25, 0);
    auto pixels = script_rig::render_screen(machine.pc);
    // With the cursor off the page, only blank cells on black remain, so every byte is zero.
    for (std::size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(pixels[i], 0) << i;
}

TEST_F(ScreenShot, WritesAPngOf640By400ThatReadsBackAsDrawn) {
    put(12, 40, 'A', 0x4F);
    std::string path = machine.host_path("shot.png");
    script_rig::write_screen_shot(machine.pc, path);

    // libpng's simplified reader: the format is set to RGB before the pixels are read, and stride
    // 0 asks for packed rows, the layout render_screen returns, so the two buffers compare byte
    // for byte.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << image.message;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> read(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 400u);
    EXPECT_EQ(read, script_rig::render_screen(machine.pc));
}

TEST_F(ScreenShot, FailsPlainlyWhereTheFileCannotBeWritten) {
    EXPECT_THROW(script_rig::write_screen_shot(machine.pc, machine.host_path("no/such/folder/shot.png")),
                 std::runtime_error);
}

}  // namespace
