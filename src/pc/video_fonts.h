// The fonts the emulated display adapter knows: its ROM fonts of code page 437, and
// the code page 866 glyphs by which loaded Cyrillic letters are recognised; and the
// character a glyph shows, as the front ends need it to draw a cell.
#pragma once

#include <cstdint>
#include <span>

namespace pc {

constexpr int GLYPH_COUNT = 256;
constexpr int MAX_GLYPH_ROWS = 32;
// Shown for a glyph that matches no known one.
constexpr char32_t UNKNOWN_GLYPH = U'\uFFFD';

// The ROM font of this many rows per glyph (8, 14 or 16): 256 glyphs, one byte a row;
// empty for any other height.
std::span<const std::uint8_t> rom_font(int rows);
std::span<const std::uint8_t> rom_glyph(int rows, std::uint8_t code);

// The Unicode character that a glyph of rows.size() rows shows at this code:
// the code page 437 character when it is the ROM glyph of that code; otherwise the
// character of a known glyph it equals (a Cyrillic letter of code page 866, shown at a
// height below 16 by its middle rows, or another code's ROM glyph); a space for a
// blank glyph; UNKNOWN_GLYPH when nothing matches.
char32_t glyph_character(std::span<const std::uint8_t> rows, std::uint8_t code);

}  // namespace pc
