// How a terminal shows a cell besides its character: colours (the terminal's
// default, one of 256, or red-green-blue) and attributes. A shell's cells keep what
// the shell asked for; the emulated PC's cells are its attribute byte in the 16
// colours. The PC reads every cell as an attribute byte too: the nearest of its 16
// colours, bold as a bright foreground, reverse as swapped colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace terminal {

struct Colour {
    enum class Kind : std::uint8_t { DEFAULT, INDEXED, RGB };
    Kind kind = Kind::DEFAULT;
    std::uint8_t red = 0;  // the index of an indexed colour
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Colour indexed(std::uint8_t index) { return {Kind::INDEXED, index, 0, 0}; }
    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {Kind::RGB, r, g, b}; }
    bool operator==(const Colour&) const = default;
};

namespace style_flag {
constexpr std::uint8_t BOLD = 1 << 0;
constexpr std::uint8_t ITALIC = 1 << 1;
constexpr std::uint8_t BLINK = 1 << 2;
constexpr std::uint8_t REVERSE = 1 << 3;
constexpr std::uint8_t STRIKE = 1 << 4;
}  // namespace style_flag

enum class Underline : std::uint8_t { NONE, SINGLE, DOUBLE, CURLY };

struct Style {
    Colour foreground;
    Colour background;
    std::uint8_t flags = 0;
    Underline underline = Underline::NONE;
    bool operator==(const Style&) const = default;
};

// The ANSI colour number (red in bit 0, blue in bit 2) of a PC colour number (blue in
// bit 0, red in bit 2) below 16, and back: the order is its own inverse.
constexpr std::uint8_t swapped_colour_order(int colour) {
    constexpr std::uint8_t SWAP[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return static_cast<std::uint8_t>(SWAP[colour % 8] | (colour & 8));
}

// The style that shows a PC attribute: the 16 foreground colours, and the 8
// background colours, or with bit 7 (blink) set the 8 bright ones, as a VGA shows
// them with blinking switched off. Terminals seldom blink, and this way no colour of
// an attribute is lost.
constexpr Style pc_style(std::uint8_t attr) {
    Style style;
    style.foreground = Colour::indexed(swapped_colour_order(attr & 0x0F));
    style.background = Colour::indexed(swapped_colour_order(((attr >> 4) & 0x07) | ((attr & 0x80) ? 8 : 0)));
    return style;
}

// The PC attribute of a style: its colours as the nearest of the 16 (the default
// foreground light grey, the default background black), bold as a bright
// foreground, reverse as swapped colours. A bright background sets bit 7.
std::uint8_t pc_attribute(const Style& style);

// The SGR parameters that set a terminal's pen from `from` (not known: reset first)
// to `to`; empty when nothing changes. Example: from nothing to pc_style(0x1F) gives
// "0;97;44".
std::string sgr_change(const std::optional<Style>& from, const Style& to);

}  // namespace terminal
