// Styles to SGR parameters, and to the PC's attribute bytes: the ANSI order of the
// first 16 colours to the PC order, the xterm 256-colour palette and RGB to the
// nearest VGA colour.
#include "terminal/cell_style.h"

#include <array>
#include <limits>

namespace terminal {
namespace {

constexpr std::uint8_t LIGHT_GREY = 7;
constexpr std::uint8_t BRIGHT = 8;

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

std::uint8_t pc_colour(const Colour& colour, std::uint8_t default_colour) {
    switch (colour.kind) {
        case Colour::Kind::DEFAULT: return default_colour;
        case Colour::Kind::INDEXED:
            return colour.red < 16 ? swapped_colour_order(colour.red) : nearest_pc_colour(xterm_palette(colour.red));
        case Colour::Kind::RGB: return nearest_pc_colour({colour.red, colour.green, colour.blue});
    }
    return default_colour;
}

std::uint8_t attribute(std::uint8_t foreground, std::uint8_t background) {
    return static_cast<std::uint8_t>(foreground | (background & 0x07) << 4 | ((background & BRIGHT) ? 0x80 : 0));
}

// "38;2;r;g;b" and the like; base is 30 for the foreground, 40 for the background.
void append_colour(std::string& out, const Colour& colour, int base) {
    auto number = [&out](int n) { out += ';' + std::to_string(n); };
    switch (colour.kind) {
        case Colour::Kind::DEFAULT: number(base + 9); break;
        case Colour::Kind::INDEXED:
            if (colour.red < 8) number(base + colour.red);
            else if (colour.red < 16) number(base + 60 + colour.red - 8);
            else out += ';' + std::to_string(base + 8) + ";5;" + std::to_string(colour.red);
            break;
        case Colour::Kind::RGB:
            out += ';' + std::to_string(base + 8) + ";2;" + std::to_string(colour.red) + ';' +
                   std::to_string(colour.green) + ';' + std::to_string(colour.blue);
            break;
    }
}

void append_underline(std::string& out, Underline underline) {
    switch (underline) {
        case Underline::NONE: out += ";24"; break;
        case Underline::SINGLE: out += ";4"; break;
        case Underline::DOUBLE: out += ";4:2"; break;
        case Underline::CURLY: out += ";4:3"; break;
    }
}

// The flags as SGR numbers, in the order of style_flag.
constexpr std::array<int, 5> FLAG_ON = {1, 3, 5, 7, 9};

}  // namespace

std::uint8_t pc_attribute(const Style& style) {
    std::uint8_t foreground = pc_colour(style.foreground, LIGHT_GREY);
    std::uint8_t background = pc_colour(style.background, 0);
    if (style.flags & style_flag::BOLD) foreground |= BRIGHT;
    if (style.flags & style_flag::REVERSE) return attribute(background, foreground);
    return attribute(foreground, background);
}

std::string sgr_change(const std::optional<Style>& from, const Style& to) {
    std::string out;
    // An attribute switched off, or a pen not known: start from the terminal's reset.
    bool reset = !from || (from->flags & ~to.flags) != 0 ||
                 (from->underline != Underline::NONE && to.underline == Underline::NONE);
    Style before = reset ? Style{} : *from;
    if (reset) out = ";0";
    for (std::size_t i = 0; i < FLAG_ON.size(); ++i) {
        auto flag = static_cast<std::uint8_t>(1 << i);
        if ((to.flags & flag) && !(before.flags & flag)) out += ';' + std::to_string(FLAG_ON[i]);
    }
    if (to.underline != before.underline) append_underline(out, to.underline);
    if (to.foreground != before.foreground) append_colour(out, to.foreground, 30);
    if (to.background != before.background) append_colour(out, to.background, 40);
    return out.empty() ? out : out.substr(1);
}

}  // namespace terminal
