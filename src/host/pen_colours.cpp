// Terminal colours to PC colours: the ANSI order of the first 16 to the PC order, the
// xterm 256-colour palette and RGB to the nearest VGA colour.
#include "host/pen_colours.h"

#include <array>
#include <limits>

namespace host {
namespace {

constexpr std::uint8_t LIGHT_GREY = 7;
constexpr std::uint8_t BRIGHT = 8;

// ANSI colour n (red, green, yellow, blue...) is PC colour ANSI_TO_PC[n] (blue, green, cyan, red...).
constexpr std::array<std::uint8_t, 8> ANSI_TO_PC = {0, 4, 2, 6, 1, 5, 3, 7};

struct Rgb {
    int red, green, blue;
};

// The 16 colours as a VGA shows them, in PC order.
// clang-format off
constexpr std::array<Rgb, 16> VGA_PALETTE = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};
// clang-format on

std::uint8_t nearest_pc_colour(Rgb rgb) {
    std::uint8_t best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < VGA_PALETTE.size(); ++i) {
        const Rgb& c = VGA_PALETTE[i];
        int dr = rgb.red - c.red, dg = rgb.green - c.green, db = rgb.blue - c.blue;
        int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) {
            best_distance = distance;
            best = static_cast<std::uint8_t>(i);
        }
    }
    return best;
}

// xterm's palette above the first 16: a 6 x 6 x 6 colour cube, then 24 greys.
Rgb xterm_palette(int index) {
    if (index >= 232) {
        int grey = 8 + 10 * (index - 232);
        return {grey, grey, grey};
    }
    constexpr std::array<int, 6> LEVELS = {0, 95, 135, 175, 215, 255};
    int cube = index - 16;
    return {LEVELS[static_cast<std::size_t>(cube / 36)], LEVELS[static_cast<std::size_t>(cube / 6 % 6)],
            LEVELS[static_cast<std::size_t>(cube % 6)]};
}

std::uint8_t indexed_colour(int index) {
    if (index < 16)
        return static_cast<std::uint8_t>(ANSI_TO_PC[static_cast<std::size_t>(index % 8)] | (index & BRIGHT));
    return nearest_pc_colour(xterm_palette(index));
}

std::uint8_t attribute(std::uint8_t foreground, std::uint8_t background) {
    return static_cast<std::uint8_t>(foreground | (background & 0x07) << 4 | ((background & BRIGHT) ? 0x80 : 0));
}

}  // namespace

std::uint8_t pc_colour(const VTermColor& colour) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour)) return LIGHT_GREY;
    if (VTERM_COLOR_IS_DEFAULT_BG(&colour)) return 0;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return indexed_colour(colour.indexed.idx);
    return nearest_pc_colour({colour.rgb.red, colour.rgb.green, colour.rgb.blue});
}

std::uint8_t pen_attribute(const Pen& pen) {
    std::uint8_t foreground = pc_colour(pen.foreground);
    std::uint8_t background = pc_colour(pen.background);
    if (pen.bold) foreground |= BRIGHT;
    if (pen.reverse) return attribute(background, foreground);
    return attribute(foreground, background);
}

std::uint8_t blank_attribute(const Pen& pen) { return attribute(pc_colour(pen.foreground), pc_colour(pen.background)); }

}  // namespace host
