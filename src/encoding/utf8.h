// Strict UTF-8 decoding, the one decoder of every text that comes from outside: the
// terminal's bytes, the dictionaries' sources, the readable data files, fonts.
#pragma once

#include <cstddef>
#include <string_view>

namespace encoding {

// A C0 or C1 control character, or DEL: never fit to be written as text to a terminal.
constexpr bool is_control_character(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

struct Utf8Read {
    enum class Status {
        character,   // `ch` in `length` bytes
        incomplete,  // a valid start that more bytes may finish
        malformed,   // the first byte starts no character
    };
    Status status = Status::malformed;
    std::size_t length = 0;
    char32_t ch = 0;
};

// One character from the start of bytes (which must not be empty). Refuses overlong
// forms, surrogates and everything above U+10FFFF as malformed, as soon as the bytes
// read show it; a start cut short by the end of bytes is incomplete.
Utf8Read read_utf8(std::string_view bytes);

// Decodes the character at pos and advances pos past it. Returns false (pos
// unchanged) for a malformed or incomplete sequence.
bool next_code_point(std::string_view text, std::size_t& pos, char32_t& code_point);

// The offset of the first malformed or incomplete sequence, or npos when the text is valid.
std::size_t find_invalid_utf8(std::string_view text);

}  // namespace encoding
