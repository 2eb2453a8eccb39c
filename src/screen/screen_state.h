// State of the screen toolkit: the window attributes, the one screen save area and
// the font loader's glyph buffer.
#pragma once

#include <array>
#include <cstdint>

struct Program;

namespace screen {

constexpr int SCREEN_BYTES = 4000;      // 80 x 25 cells of character and attribute
constexpr int GLYPH_BUFFER_SIZE = 768;  // 48 glyphs of up to 16 rows

struct Screen {
    std::int16_t text_attr = 0x1F;  // window text
    std::int16_t bar_attr = 0x4F;   // highlight
    std::array<std::uint8_t, SCREEN_BYTES> screen_save_area{};
    // Glyph i of the last read_glyphs: bytes height * i to height * i + height - 1.
    std::array<std::uint8_t, GLYPH_BUFFER_SIZE> glyph_buffer{};
};

// The screen toolkit's part of the program's state.
Screen& screen_of(Program& p);
const Screen& screen_of(const Program& p);

}  // namespace screen
