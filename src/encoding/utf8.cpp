// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include "encoding/utf8.h"

namespace encoding {
namespace {

struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;  // below it the form is overlong
};

// 0xC0 and 0xC1 are left out because they can only start overlong two-byte forms, bytes above 0xF4
// would pass U+10FFFF, and continuation bytes give length 0.
Lead lead_of(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu, 0x80};
    if (byte >= 0xE0 && byte <= 0xEF) return {3, byte & 0x0Fu, 0x800};
    if (byte >= 0xF0 && byte <= 0xF4) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether the bits read so far can still end in a character in range.
bool can_end_in_range(char32_t bits, std::size_t read, const Lead& lead) {
    std::size_t missing_bits = 6 * (lead.length - read);
    // The values the finished sequence could still take: after E0 80 the bits are 0 with one byte
    // missing, so highest is 63, below 0x800 and overlong; after ED A0 lowest is 0xD800 and
    // highest 0xD83F, all surrogates.
    char32_t highest = ((bits + 1) << missing_bits) - 1;
    char32_t lowest = bits << missing_bits;
    bool surrogate = lowest >= 0xD800 && highest <= 0xDFFF;
    return highest >= lead.smallest && lowest <= 0x10FFFF && !surrogate;
}

}  // namespace

Utf8Read read_utf8(std::string_view bytes) {
    auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80) return {Utf8Read::Status::character, 1, first};
    Lead lead = lead_of(first);
    if (lead.length == 0) return {Utf8Read::Status::malformed, 1, 0};
    char32_t ch = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        if (i == bytes.size()) return {Utf8Read::Status::incomplete, i, 0};
        auto byte = static_cast<unsigned char>(bytes[i]);
        // Malformed always has length 1, the lead byte alone, even when later bytes were read.
        if (!is_continuation(byte)) return {Utf8Read::Status::malformed, 1, 0};
        ch = (ch << 6) | (byte & 0x3Fu);
        if (!can_end_in_range(ch, i + 1, lead)) return {Utf8Read::Status::malformed, 1, 0};
    }
    return {Utf8Read::Status::character, lead.length, ch};
}

bool next_code_point(std::string_view text, std::size_t& pos, char32_t& code_point) {
    if (pos >= text.size()) return false;
    Utf8Read read = read_utf8(text.substr(pos));
    if (read.status != Utf8Read::Status::character) return false;
    code_point = read.ch;
    pos += read.length;
    return true;
}

std::size_t find_invalid_utf8(std::string_view text) {
    std::size_t pos = 0;
    char32_t code_point = 0;
    // Stops at the first position next_code_point refuses, and an incomplete sequence at the end
    // counts as refused too.
    while (pos < text.size())
        if (!next_code_point(text, pos, code_point)) return pos;
    return std::string_view::npos;
}

}  // namespace encoding
