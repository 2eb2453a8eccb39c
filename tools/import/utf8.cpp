// UTF-8 decoding (RFC 3629): at most four bytes, no overlongs, no surrogates.
#include "import/utf8.h"

#include <cstdint>

namespace dict_import {

// text[pos] is read without a bounds check, so pos must be below text.size(); find_invalid_utf8
// only calls it that way.
bool next_code_point(std::string_view text, std::size_t& pos, char32_t& code_point) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        code_point = lead;
        ++pos;
        return true;
    }
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; value = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; value = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; value = lead & 0x07; minimum = 0x10000; }
    else return false;
    // The last continuation byte lies at pos + extra, which must be inside the text; a sequence
    // cut off at the end fails.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        std::uint8_t next = byte(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum rejects overlong forms (C0 80 decodes to 0, below 80h); the upper bound rejects
    // values past 10FFFFh from F4 90 or F5 to F7 leads; the range check rejects surrogates D800h
    // to DFFFh.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    code_point = value;
    pos += static_cast<std::size_t>(extra) + 1;
    return true;
}

std::size_t find_invalid_utf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t code_point = 0;
    while (pos < text.size()) {
        if (static_cast<std::uint8_t>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // On failure pos still points at the lead byte of the bad sequence, which is the offset
        // returned.
        if (!next_code_point(text, pos, code_point)) return pos;
    }
    return std::string_view::npos;
}

}  // namespace dict_import
