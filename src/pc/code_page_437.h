// The glyphs of the IBM PC's ROM character set (code page 437), as Unicode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

extern const std::array<char32_t, 256> CODE_PAGE_437;

void append_utf8(std::string& out, char32_t code_point);
// A row of screen bytes as UTF-8 text.
std::string cp437_to_utf8(std::string_view bytes);
// The code page 437 byte showing this character, if any (U+0020 for code 0 is not returned).
std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point);

}  // namespace pc
