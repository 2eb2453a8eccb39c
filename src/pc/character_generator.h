// The EGA/VGA character generator: the 256 glyphs the display draws text with, each
// of up to 32 scan lines, and the character height in use. It starts with the ROM
// font of 16 lines; the BIOS font functions (INT 10h function 11h) load ROM fonts
// and user glyphs over it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pc/video_fonts.h"

namespace pc {

class CharacterGenerator {
public:
    CharacterGenerator();

    // Scan lines per character on the display now (1 to 32).
    int height() const { return height_; }
    void set_height(int rows);

    // The whole ROM font of 8, 14 or 16 lines; the height stays as it is.
    void load_rom_font(int rows);

    // count glyphs of rows bytes each from bitmaps, for codes first onwards; codes past
    // 255 and bitmap bytes past the end of bitmaps are not loaded. Rows past 32 are
    // dropped, rows below 32 that a glyph lacks are blank.
    void load_glyphs(int first, int count, int rows, std::span<const std::uint8_t> bitmaps);

    // The glyph drawn for code now: height() rows, one byte a row, bit 7 leftmost.
    std::span<const std::uint8_t> glyph(std::uint8_t code) const;

    // The Unicode character code shows now (see glyph_character).
    char32_t character(std::uint8_t code) const;

    // Counts every change of a glyph or of the height, so a front end knows when the
    // characters it shows have to be looked up again.
    std::uint32_t changes() const { return changes_; }

private:
    using Glyph = std::array<std::uint8_t, MAX_GLYPH_ROWS>;
    std::array<Glyph, GLYPH_COUNT> glyphs_{};
    int height_ = 16;
    std::uint32_t changes_ = 0;
};

}  // namespace pc
