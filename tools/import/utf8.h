// Decoding UTF-8 one code point at a time, refusing malformed sequences.
#pragma once

#include <cstddef>
#include <string_view>

namespace dict_import {

// Decodes the code point at pos and advances pos past it. Returns false (pos
// unchanged) for a malformed, overlong or surrogate sequence.
bool next_code_point(std::string_view text, std::size_t& pos, char32_t& code_point);

// The offset of the first malformed sequence, or npos when the text is valid.
std::size_t find_invalid_utf8(std::string_view text);

}  // namespace dict_import
