// The font data built into the emulated PC from Debian's console fonts when the
// program is built: the ROM fonts of code page 437 and the code page 866 font by
// which loaded Cyrillic glyphs are recognised. 256 glyphs each, one byte per row,
// bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace pc::font_data {

extern const std::array<std::uint8_t, 256 * 16> ROM_8X16;
extern const std::array<std::uint8_t, 256 * 14> ROM_8X14;
extern const std::array<std::uint8_t, 256 * 8> ROM_8X8;

extern const std::array<std::uint8_t, 256 * 16> CYRILLIC_8X16;  // code page 866
extern const std::array<char32_t, 256> CYRILLIC_CHARACTERS;     // the character at each code

}  // namespace pc::font_data
