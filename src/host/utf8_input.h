// One UTF-8 character from the start of the terminal's bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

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

Utf8Read read_utf8(std::string_view bytes);

}  // namespace host
