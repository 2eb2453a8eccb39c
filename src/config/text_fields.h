// Reading the text fields of the configuration files: letter-case folding of a to z
// only, and decimal numbers as the fields hold them.
#pragma once

#include <cstdint>
#include <string_view>

namespace config {

// The letters a to z in upper case; every other byte as it is.
constexpr char fold_letter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Whether two texts of equal length are equal, folding only the letters a to z.
bool same_folded(std::string_view a, std::string_view b);

// A decimal number: leading white space skipped, an optional sign, then the digits
// up to the first other byte; 0 when there are none. Kept to 16 bits.
std::int16_t parse_number(std::string_view field);

}  // namespace config
