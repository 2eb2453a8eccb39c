// The screen as a picture: 640 × 400 pixels, each cell eight dots wide and sixteen
// lines high, drawn with the glyph the display shows for its code in the PC colours of
// its attribute, with the hardware cursor where it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/pc.h"

namespace script_rig {

constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 16;
constexpr int SHOT_WIDTH = pc::SCREEN_COLUMNS * CELL_WIDTH;  // 640
constexpr int SHOT_HEIGHT = pc::SCREEN_ROWS * CELL_HEIGHT;   // 400

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The sixteen colours of the PC's text attributes, by their number 0 to 15.
Rgb pc_colour(int number);

// The screen's pixels, row by row, three bytes (red, green, blue) a pixel.
std::vector<std::uint8_t> render_screen(const pc::Pc& machine);

// Writes the picture as a PNG file; throws std::runtime_error when that fails.
void write_screen_shot(const pc::Pc& machine, const std::string& path);

}  // namespace script_rig
