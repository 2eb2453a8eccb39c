// Drawing the text screen into pixels and writing them as a PNG through libpng.
#include "rig/screen_shot.h"

#include <png.h>

#include <array>
#include <stdexcept>

#include "rig/screen_report.h"
#include "rig/shown_characters.h"

namespace script_rig {
namespace {

// clang-format off
constexpr std::array<Rgb, 16> PC_COLOURS = {{
    //  red   green  blue        number  name
    {0x00, 0x00, 0x00},  //  0  black
    {0x00, 0x00, 0xAA},  //  1  blue
    {0x00, 0xAA, 0x00},  //  2  green
    {0x00, 0xAA, 0xAA},  //  3  cyan
    {0xAA, 0x00, 0x00},  //  4  red
    {0xAA, 0x00, 0xAA},  //  5  magenta
    {0xAA, 0x55, 0x00},  //  6  brown
    {0xAA, 0xAA, 0xAA},  //  7  light grey
    {0x55, 0x55, 0x55},  //  8  dark grey
    {0x55, 0x55, 0xFF},  //  9  light blue
    {0x55, 0xFF, 0x55},  // 10  light green
    {0x55, 0xFF, 0xFF},  // 11  light cyan
    {0xFF, 0x55, 0x55},  // 12  light red
    {0xFF, 0x55, 0xFF},  // 13  light magenta
    {0xFF, 0xFF, 0x55},  // 14  yellow
    {0xFF, 0xFF, 0xFF},  // 15  white
}};
// clang-format on
static_assert(PC_COLOURS.size() == 16);

// The scan lines the hardware cursor covers at the bottom of a 16-line cell.
constexpr int CURSOR_FIRST_LINE = 13;
constexpr int CURSOR_LAST_LINE = 14;

class Picture {
public:
    Picture() : pixels_(static_cast<std::size_t>(SHOT_WIDTH * SHOT_HEIGHT) * 3) {}

    void set(int x, int y, Rgb colour) {
        std::size_t at = (static_cast<std::size_t>(y) * SHOT_WIDTH + static_cast<std::size_t>(x)) * 3;
        pixels_[at] = colour.red;
        pixels_[at + 1] = colour.green;
        pixels_[at + 2] = colour.blue;
    }
    std::vector<std::uint8_t> take() { return std::move(pixels_); }

private:
    std::vector<std::uint8_t> pixels_;
};

bool dot_set(std::span<const std::uint8_t> glyph, int line, int dot) {
    return line < static_cast<int>(glyph.size()) && (glyph[static_cast<std::size_t>(line)] & (0x80 >> dot)) != 0;
}

// Characters lower than the cell leave its last lines in the background colour.
void draw_cell(Picture& picture, int row, int col, std::span<const std::uint8_t> glyph, std::uint8_t attr,
               bool cursor) {
    Rgb fore = pc_colour(attr & 0x0F), back = pc_colour(attr >> 4);
    for (int line = 0; line < CELL_HEIGHT; ++line) {
        bool cursor_line = cursor && line >= CURSOR_FIRST_LINE && line <= CURSOR_LAST_LINE;
        for (int dot = 0; dot < CELL_WIDTH; ++dot)
            picture.set(col * CELL_WIDTH + dot, row * CELL_HEIGHT + line,
                        cursor_line || dot_set(glyph, line, dot) ? fore : back);
    }
}

}  // namespace

Rgb pc_colour(int number) { return PC_COLOURS[static_cast<std::size_t>(number & 0x0F)]; }

std::vector<std::uint8_t> render_screen(const pc::Pc& machine) {
    Picture picture;
    auto page = machine.video_page();
    auto cursor = screen_cursor(machine);
    for (int r = 0; r < pc::SCREEN_ROWS; ++r) {
        for (int c = 0; c < pc::SCREEN_COLUMNS; ++c) {
            std::size_t at = static_cast<std::size_t>(r * pc::SCREEN_COLUMNS + c) * 2;
            draw_cell(picture, r, c, shown_glyph(machine, page[at]), page[at + 1], cursor.row == r && cursor.col == c);
        }
    }
    return picture.take();
}

void write_screen_shot(const pc::Pc& machine, const std::string& path) {
    std::vector<std::uint8_t> pixels = render_screen(machine);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = SHOT_WIDTH;
    image.height = SHOT_HEIGHT;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

}  // namespace script_rig
