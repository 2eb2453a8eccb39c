// The Croatian national variant of ISO 646 (JUS I.B1.002): ten codes of ASCII
// punctuation that show the letters Ž Š Đ Ć Č ž š đ ć č on such a display.
#pragma once

#include <cstdint>
#include <optional>

namespace encoding {

// The letter a national code shows; nothing for every other code.
std::optional<char32_t> national_letter(std::uint8_t code);
// The national code of one of the ten letters; nothing for every other character.
std::optional<std::uint8_t> national_code(char32_t letter);

}  // namespace encoding
