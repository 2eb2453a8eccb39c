// Code page tables and the transliteration of characters they lack.
#include "import/code_page.h"

#include <algorithm>

#include "dictionary/r_set_map.h"
#include "import/utf8.h"
#include "pc/code_page_437.h"

namespace dict_import {
namespace {

// code point, replacement (UTF-8; converted again, so ø -> ö -> o on code page 866)
constexpr Transliteration TRANSLITERATION[] = {
    // quotes, dashes, dots, signs
    {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"}, {0x201B, "'"}, {0x2032, "'"}, {0x00B4, "'"},
    {0x02BC, "'"}, {0x02B9, "'"}, {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x201F, "\""},
    {0x2033, "\""}, {0x00AB, "\""}, {0x00BB, "\""}, {0x2039, "<"}, {0x203A, ">"},
    {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2013, "-"}, {0x2014, "-"}, {0x2015, "-"},
    {0x2212, "-"}, {0x2026, "..."}, {0x2022, "*"}, {0x00B7, "."}, {0x2219, "."},
    {0x00D7, "x"}, {0x00F7, ":"}, {0x00B8, ","}, {0x00A8, "\""}, {0x02C7, ""}, {0x02D9, ""},
    {0x02DB, ""}, {0x02DD, "\""}, {0x00AD, ""}, {0x200B, ""}, {0x200C, ""}, {0x200D, ""},
    {0xFEFF, ""}, {0x2192, "->"}, {0x2190, "<-"}, {0x2194, "<->"}, {0x2122, "(TM)"},
    {0x00A9, "(c)"}, {0x00AE, "(R)"}, {0x20AC, "EUR"}, {0x00A3, "GBP"}, {0x00A5, "JPY"},
    {0x00A2, "c"}, {0x00A7, "par."}, {0x00B6, "par."}, {0x2116, "No"}, {0x00A4, "?"},
    {0x00B9, "1"}, {0x00B2, "2"}, {0x00B3, "3"}, {0x00BD, "1/2"}, {0x00BC, "1/4"},
    {0x00BE, "3/4"}, {0x00B0, " deg."}, {0x00B5, "u"}, {0x00A1, "!"}, {0x00BF, "?"},
    {0x00AC, "-"}, {0x00AA, "a"}, {0x00BA, "o"}, {0x221A, "v"},
    // Latin letters: the nearest letter, an umlaut where the code page has one
    {0x00F8, "ö"}, {0x00D8, "Ö"}, {0x00E3, "a"}, {0x00F5, "o"}, {0x00C3, "A"}, {0x00D5, "O"},
    {0x00C0, "A"}, {0x00C1, "A"}, {0x00C2, "A"}, {0x00C4, "A"}, {0x00C5, "A"}, {0x00C6, "AE"},
    {0x00C7, "C"}, {0x00C8, "E"}, {0x00C9, "E"}, {0x00CA, "E"}, {0x00CB, "E"}, {0x00CC, "I"},
    {0x00CD, "I"}, {0x00CE, "I"}, {0x00CF, "I"}, {0x00D0, "D"}, {0x00D1, "N"}, {0x00D2, "O"},
    {0x00D3, "O"}, {0x00D4, "O"}, {0x00D6, "O"}, {0x00D9, "U"}, {0x00DA, "U"}, {0x00DB, "U"},
    {0x00DC, "U"}, {0x00DD, "Y"}, {0x00DE, "Th"}, {0x00DF, "ss"}, {0x00E0, "a"}, {0x00E1, "a"},
    {0x00E2, "a"}, {0x00E4, "a"}, {0x00E5, "a"}, {0x00E6, "ae"}, {0x00E7, "c"}, {0x00E8, "e"},
    {0x00E9, "e"}, {0x00EA, "e"}, {0x00EB, "e"}, {0x00EC, "i"}, {0x00ED, "i"}, {0x00EE, "i"},
    {0x00EF, "i"}, {0x00F0, "d"}, {0x00F1, "n"}, {0x00F2, "o"}, {0x00F3, "o"}, {0x00F4, "o"},
    {0x00F6, "o"}, {0x00F9, "u"}, {0x00FA, "u"}, {0x00FB, "u"}, {0x00FC, "u"}, {0x00FD, "y"},
    {0x00FE, "th"}, {0x00FF, "y"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x0100, "A"}, {0x0101, "a"}, {0x0102, "A"}, {0x0103, "a"}, {0x0104, "A"}, {0x0105, "a"},
    {0x0106, "C"}, {0x0107, "c"}, {0x0108, "C"}, {0x0109, "c"}, {0x010A, "C"}, {0x010B, "c"},
    {0x010C, "C"}, {0x010D, "c"}, {0x010E, "D"}, {0x010F, "d"}, {0x0110, "D"}, {0x0111, "d"},
    {0x0112, "E"}, {0x0113, "e"}, {0x0114, "E"}, {0x0115, "e"}, {0x0116, "E"}, {0x0117, "e"},
    {0x0118, "E"}, {0x0119, "e"}, {0x011A, "E"}, {0x011B, "e"}, {0x011C, "G"}, {0x011D, "g"},
    {0x011E, "G"}, {0x011F, "g"}, {0x0120, "G"}, {0x0121, "g"}, {0x0122, "G"}, {0x0123, "g"},
    {0x0128, "I"}, {0x0129, "i"}, {0x012A, "I"}, {0x012B, "i"}, {0x012E, "I"}, {0x012F, "i"},
    {0x0130, "I"}, {0x0131, "i"}, {0x0139, "L"}, {0x013A, "l"}, {0x013D, "L"}, {0x013E, "l"},
    {0x0141, "L"}, {0x0142, "l"}, {0x0143, "N"}, {0x0144, "n"}, {0x0147, "N"}, {0x0148, "n"},
    {0x014A, "N"}, {0x014B, "n"}, {0x014C, "O"}, {0x014D, "o"}, {0x0150, "Ö"}, {0x0151, "ö"},
    {0x0154, "R"}, {0x0155, "r"}, {0x0158, "R"}, {0x0159, "r"}, {0x015A, "S"}, {0x015B, "s"},
    {0x015E, "S"}, {0x015F, "s"}, {0x0160, "S"}, {0x0161, "s"}, {0x0162, "T"}, {0x0163, "t"},
    {0x0164, "T"}, {0x0165, "t"}, {0x0168, "U"}, {0x0169, "u"}, {0x016A, "U"}, {0x016B, "u"},
    {0x016E, "U"}, {0x016F, "u"}, {0x0170, "Ü"}, {0x0171, "ü"}, {0x0172, "U"}, {0x0173, "u"},
    {0x0178, "Y"}, {0x0179, "Z"}, {0x017A, "z"}, {0x017B, "Z"}, {0x017C, "z"}, {0x017D, "Z"},
    {0x017E, "z"}, {0x0218, "S"}, {0x0219, "s"}, {0x021A, "T"}, {0x021B, "t"},
    // Cyrillic letters missing from code page 866
    {0x0406, "I"}, {0x0456, "i"}, {0x0490, "Г"}, {0x0491, "г"},
    // ASCII that the Croatian variant shows as letters: plain punctuation instead
    {'@', "at"}, {'[', "("}, {']', ")"}, {'{', "("}, {'}', ")"}, {'\\', "/"}, {'|', "/"},
    {'^', "'"}, {'`', "'"}, {'~', "-"},
};

// Croatian letter, its byte in the 7-bit variant
constexpr std::pair<char32_t, std::uint8_t> CROATIAN_LETTERS[] = {
    {0x017D, 0x40}, {0x0160, 0x5B}, {0x0110, 0x5C}, {0x0106, 0x5D}, {0x010C, 0x5E},
    {0x017E, 0x60}, {0x0161, 0x7B}, {0x0111, 0x7C}, {0x0107, 0x7D}, {0x010D, 0x7E},
};
// The ten bytes are exactly the ten ASCII punctuation characters that the constructor clears for
// the Croatian variant, so each cleared byte receives a letter.
static_assert(std::size(CROATIAN_LETTERS) == 10);

// Code page 866 above 7Fh, where it differs from code page 437 (B0h to DFh are equal)
char32_t cp866_upper(int byte) {
    // For example, byte 85h gives U+0415 and AFh gives U+042F.
    if (byte >= 0x80 && byte <= 0xAF) return 0x0410 + static_cast<char32_t>(byte - 0x80);
    // For example, E0h gives U+0440 and EFh gives U+044F.
    if (byte >= 0xE0 && byte <= 0xEF) return 0x0440 + static_cast<char32_t>(byte - 0xE0);
    // F0h to FFh
    constexpr char32_t tail[16] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                   0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    if (byte >= 0xF0) return tail[byte - 0xF0];
    // Reached only for B0h to DFh, since callers pass bytes from 80h up.
    return pc::CODE_PAGE_437[static_cast<std::size_t>(byte)];
}

// The plain space is absent because it maps to byte 20h directly, before put ever checks for
// spaces.
bool is_space(char32_t c) {
    return c == '\t' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// A linear search in which the first entry for a code point wins.
const Transliteration* find_transliteration(char32_t code_point) {
    for (const auto& t : TRANSLITERATION)
        if (t.code_point == code_point) return &t;
    return nullptr;
}

}  // namespace

std::basic_string_view<Transliteration> transliteration_table() {
    return {TRANSLITERATION, std::size(TRANSLITERATION)};
}

// to_byte_ maps each code point below 10000h to its byte, or -1 when there is none; from_byte_
// maps each byte to the character it shows.
TextConverter::TextConverter(Charset charset) {
    to_byte_.fill(-1);
    // Bytes 20h to FEh only: control codes would break the .sbs file, and FFh
    // (no-break space) is kept out of the text for the table's unused slot.
    for (int byte = 0x20; byte < 0xFF; ++byte) {
        char32_t shown = pc::CODE_PAGE_437[static_cast<std::size_t>(byte)];
        if (charset == Charset::cp866 && byte >= 0x80) {
            shown = cp866_upper(byte);
            auto b = static_cast<std::uint8_t>(byte);
            // A byte that does not survive the round trip through the stored form gets no entry
            // either way, so text needing it is transliterated instead.
            if (dictionary::stored_to_r_set(dictionary::r_set_to_stored(b)) != b) continue;  // would not read back
        }
        from_byte_[static_cast<std::size_t>(byte)] = shown;
        // When two bytes show the same code point, the later byte wins the reverse entry.
        if (shown < 0x10000) to_byte_[shown] = static_cast<std::int16_t>(byte);
    }
    if (charset == Charset::croatian) {
        // Once cleared, these characters fall through to their transliterations, so "@" becomes
        // "at" and "[" becomes "(".
        for (char c : std::string_view("@[\\]^`{|}~")) to_byte_[static_cast<unsigned char>(c)] = -1;
        for (auto [letter, byte] : CROATIAN_LETTERS) {
            to_byte_[letter] = byte;
            from_byte_[byte] = letter;
        }
    }
}

// Tries, in order: a direct byte, then a space for control and space characters, then silence for
// combining accents, then a transliteration, and finally "?", counted in unknown_.
void TextConverter::put(char32_t code_point, std::string& out, int depth) {
    if (code_point < 0x10000 && to_byte_[code_point] >= 0) {
        out += static_cast<char>(to_byte_[code_point]);
        return;
    }
    // A tab or a DEL becomes one space, as do the wide Unicode spaces.
    if (code_point < 0x20 || code_point == 0x7F || is_space(code_point)) {
        out += ' ';
        return;
    }
    // Dropping the accent leaves the base letter, so "e" followed by U+0301 comes out as "e".
    if (code_point >= 0x0300 && code_point <= 0x036F) return;  // combining accents
    // Each replacement is converted again one level deeper; at depth 3 no more lookups are made,
    // so a chain longer than three replacements ends as "?".
    const Transliteration* t = depth < 3 ? find_transliteration(code_point) : nullptr;
    if (!t) {
        ++unknown_;
        out += '?';
        return;
    }
    std::string_view replacement(t->replacement);
    std::size_t pos = 0;
    char32_t next = 0;
    while (pos < replacement.size() && next_code_point(replacement, pos, next)) put(next, out, depth + 1);
}

// Printable ASCII that maps to itself is copied without decoding; on the Croatian variant, "@" and
// the other cleared characters fail this test and go through put.
std::size_t TextConverter::convert(std::string_view utf8, std::string& out) {
    std::size_t pos = 0;
    char32_t code_point = 0;
    while (pos < utf8.size()) {
        auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte >= 0x20 && byte < 0x7F && to_byte_[byte] == byte) {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        // Malformed UTF-8 stops the conversion: the position is returned, and out keeps what was
        // already appended. A full conversion returns npos.
        if (!next_code_point(utf8, pos, code_point)) return pos;
        put(code_point, out, 0);
    }
    return std::string_view::npos;
}

}  // namespace dict_import
