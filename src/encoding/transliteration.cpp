// The transliteration table, and how a character a set lacks is written in it.
#include "encoding/transliteration.h"

#include <iterator>
#include <string_view>
#include <unordered_map>

#include "encoding/utf8.h"

namespace encoding {
namespace {

// code point, replacement (UTF-8; converted again, so ø -> ö -> o on code page 866)
constexpr Transliteration TRANSLITERATION[] = {
    // quotes, dashes, dots, signs
    {0x2018, "'"},
    {0x2019, "'"},
    {0x201A, "'"},
    {0x201B, "'"},
    {0x2032, "'"},
    {0x00B4, "'"},
    {0x02BC, "'"},
    {0x02B9, "'"},
    {0x201C, "\""},
    {0x201D, "\""},
    {0x201E, "\""},
    {0x201F, "\""},
    {0x2033, "\""},
    {0x00AB, "\""},
    {0x00BB, "\""},
    {0x2039, "<"},
    {0x203A, ">"},
    {0x2010, "-"},
    {0x2011, "-"},
    {0x2012, "-"},
    {0x2013, "-"},
    {0x2014, "-"},
    {0x2015, "-"},
    {0x2212, "-"},
    {0x2026, "..."},
    {0x2022, "*"},
    {0x00B7, "."},
    {0x2219, "."},
    {0x00D7, "x"},
    {0x00F7, ":"},
    {0x00B8, ","},
    {0x00A8, "\""},
    {0x02C7, ""},
    {0x02D9, ""},
    {0x02DB, ""},
    {0x02DD, "\""},
    {0x00AD, ""},
    {0x200B, ""},
    {0x200C, ""},
    {0x200D, ""},
    {0xFEFF, ""},
    {0x2192, "->"},
    {0x2190, "<-"},
    {0x2194, "<->"},
    {0x2122, "(TM)"},
    {0x00A9, "(c)"},
    {0x00AE, "(R)"},
    {0x20AC, "EUR"},
    {0x00A3, "GBP"},
    {0x00A5, "JPY"},
    {0x00A2, "c"},
    {0x00A7, "par."},
    {0x00B6, "par."},
    {0x2116, "No"},
    {0x00A4, "?"},
    {0x00B9, "1"},
    {0x00B2, "2"},
    {0x00B3, "3"},
    {0x00BD, "1/2"},
    {0x00BC, "1/4"},
    {0x00BE, "3/4"},
    {0x00B0, " deg."},
    {0x00B5, "u"},
    {0x00A1, "!"},
    {0x00BF, "?"},
    {0x00AC, "-"},
    {0x00AA, "a"},
    {0x00BA, "o"},
    {0x221A, "v"},
    // Latin letters: the nearest letter, an umlaut where the code page has one
    {0x00F8, "ö"},
    {0x00D8, "Ö"},
    {0x00E3, "a"},
    {0x00F5, "o"},
    {0x00C3, "A"},
    {0x00D5, "O"},
    {0x00C0, "A"},
    {0x00C1, "A"},
    {0x00C2, "A"},
    {0x00C4, "A"},
    {0x00C5, "A"},
    {0x00C6, "AE"},
    {0x00C7, "C"},
    {0x00C8, "E"},
    {0x00C9, "E"},
    {0x00CA, "E"},
    {0x00CB, "E"},
    {0x00CC, "I"},
    {0x00CD, "I"},
    {0x00CE, "I"},
    {0x00CF, "I"},
    {0x00D0, "D"},
    {0x00D1, "N"},
    {0x00D2, "O"},
    {0x00D3, "O"},
    {0x00D4, "O"},
    {0x00D6, "O"},
    {0x00D9, "U"},
    {0x00DA, "U"},
    {0x00DB, "U"},
    {0x00DC, "U"},
    {0x00DD, "Y"},
    {0x00DE, "Th"},
    {0x00DF, "ss"},
    {0x00E0, "a"},
    {0x00E1, "a"},
    {0x00E2, "a"},
    {0x00E4, "a"},
    {0x00E5, "a"},
    {0x00E6, "ae"},
    {0x00E7, "c"},
    {0x00E8, "e"},
    {0x00E9, "e"},
    {0x00EA, "e"},
    {0x00EB, "e"},
    {0x00EC, "i"},
    {0x00ED, "i"},
    {0x00EE, "i"},
    {0x00EF, "i"},
    {0x00F0, "d"},
    {0x00F1, "n"},
    {0x00F2, "o"},
    {0x00F3, "o"},
    {0x00F4, "o"},
    {0x00F6, "o"},
    {0x00F9, "u"},
    {0x00FA, "u"},
    {0x00FB, "u"},
    {0x00FC, "u"},
    {0x00FD, "y"},
    {0x00FE, "th"},
    {0x00FF, "y"},
    {0x0152, "OE"},
    {0x0153, "oe"},
    {0x0100, "A"},
    {0x0101, "a"},
    {0x0102, "A"},
    {0x0103, "a"},
    {0x0104, "A"},
    {0x0105, "a"},
    {0x0106, "C"},
    {0x0107, "c"},
    {0x0108, "C"},
    {0x0109, "c"},
    {0x010A, "C"},
    {0x010B, "c"},
    {0x010C, "C"},
    {0x010D, "c"},
    {0x010E, "D"},
    {0x010F, "d"},
    {0x0110, "D"},
    {0x0111, "d"},
    {0x0112, "E"},
    {0x0113, "e"},
    {0x0114, "E"},
    {0x0115, "e"},
    {0x0116, "E"},
    {0x0117, "e"},
    {0x0118, "E"},
    {0x0119, "e"},
    {0x011A, "E"},
    {0x011B, "e"},
    {0x011C, "G"},
    {0x011D, "g"},
    {0x011E, "G"},
    {0x011F, "g"},
    {0x0120, "G"},
    {0x0121, "g"},
    {0x0122, "G"},
    {0x0123, "g"},
    {0x0128, "I"},
    {0x0129, "i"},
    {0x012A, "I"},
    {0x012B, "i"},
    {0x012E, "I"},
    {0x012F, "i"},
    {0x0130, "I"},
    {0x0131, "i"},
    {0x0139, "L"},
    {0x013A, "l"},
    {0x013D, "L"},
    {0x013E, "l"},
    {0x0141, "L"},
    {0x0142, "l"},
    {0x0143, "N"},
    {0x0144, "n"},
    {0x0147, "N"},
    {0x0148, "n"},
    {0x014A, "N"},
    {0x014B, "n"},
    {0x014C, "O"},
    {0x014D, "o"},
    {0x0150, "Ö"},
    {0x0151, "ö"},
    {0x0154, "R"},
    {0x0155, "r"},
    {0x0158, "R"},
    {0x0159, "r"},
    {0x015A, "S"},
    {0x015B, "s"},
    {0x015E, "S"},
    {0x015F, "s"},
    {0x0160, "S"},
    {0x0161, "s"},
    {0x0162, "T"},
    {0x0163, "t"},
    {0x0164, "T"},
    {0x0165, "t"},
    {0x0168, "U"},
    {0x0169, "u"},
    {0x016A, "U"},
    {0x016B, "u"},
    {0x016E, "U"},
    {0x016F, "u"},
    {0x0170, "Ü"},
    {0x0171, "ü"},
    {0x0172, "U"},
    {0x0173, "u"},
    {0x0124, "H"},
    {0x0125, "h"},
    {0x0126, "H"},
    {0x0127, "h"},
    {0x012C, "I"},
    {0x012D, "i"},
    {0x0134, "J"},
    {0x0135, "j"},
    {0x0136, "K"},
    {0x0137, "k"},
    {0x013B, "L"},
    {0x013C, "l"},
    {0x013F, "L"},
    {0x0140, "l"},
    {0x0145, "N"},
    {0x0146, "n"},
    {0x0149, "n"},
    {0x014E, "O"},
    {0x014F, "o"},
    {0x0156, "R"},
    {0x0157, "r"},
    {0x015C, "S"},
    {0x015D, "s"},
    {0x0166, "T"},
    {0x0167, "t"},
    {0x016C, "U"},
    {0x016D, "u"},
    {0x0174, "W"},
    {0x0175, "w"},
    {0x0176, "Y"},
    {0x0177, "y"},
    {0x0178, "Y"},
    {0x0179, "Z"},
    {0x017A, "z"},
    {0x017B, "Z"},
    {0x017C, "z"},
    {0x017D, "Z"},
    {0x017E, "z"},
    {0x0218, "S"},
    {0x0219, "s"},
    {0x021A, "T"},
    {0x021B, "t"},
    // box drawing: heavy, rounded and dashed lines as the plain ones of code page 437
    {0x2501, "─"},
    {0x2504, "─"},
    {0x2505, "─"},
    {0x2508, "─"},
    {0x2509, "─"},
    {0x254C, "─"},
    {0x254D, "─"},
    {0x2503, "│"},
    {0x2506, "│"},
    {0x2507, "│"},
    {0x250A, "│"},
    {0x250B, "│"},
    {0x254E, "│"},
    {0x254F, "│"},
    {0x250F, "┌"},
    {0x256D, "┌"},
    {0x2513, "┐"},
    {0x256E, "┐"},
    {0x2517, "└"},
    {0x2570, "└"},
    {0x251B, "┘"},
    {0x256F, "┘"},
    {0x2523, "├"},
    {0x252B, "┤"},
    {0x2533, "┬"},
    {0x253B, "┴"},
    {0x254B, "┼"},
    // Cyrillic letters missing from code page 866
    {0x0406, "I"},
    {0x0456, "i"},
    {0x0490, "Г"},
    {0x0491, "г"},
    // ASCII that the Croatian variant shows as letters: plain punctuation instead
    {'@', "at"},
    {'[', "("},
    {']', ")"},
    {'{', "("},
    {'}', ")"},
    {'\\', "/"},
    {'|', "/"},
    {'^', "'"},
    {'`', "'"},
    {'~', "-"},
};

// A replacement is looked up only while depth < DEPTH_MAX, and each step of a chain adds one to
// depth, so ø → ö → o (depths 0, 1, 2) is in reach but a fourth lookup is not; this also ends any
// chain whose entries would lead back to each other.
constexpr int DEPTH_MAX = 3;  // replacements converted again, at most this deep

// Tab counts here as well as in is_control; the plain space U+0020 is not listed, so it needs a
// code from code_of like any other character.
bool is_space(char32_t c) {
    return c == '\t' || c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Only C0 controls and DEL; C1 controls (U+0080 to U+009F) are not caught here and go on to
// code_of and the table.
bool is_control(char32_t c) { return c < 0x20 || c == 0x7F; }

// The Combining Diacritical Marks block: a decomposed é, e followed by U+0301, is written as the
// code of e alone.
bool is_combining_accent(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

const char* replacement_of(char32_t code_point) {
    // Built once, on the first call; emplace keeps the first entry of a code point listed twice.
    // An entry with an empty replacement still gives a non-null pointer, which the callers treat
    // as covered.
    static const auto by_character = [] {
        std::unordered_map<char32_t, const char*> table;
        for (const Transliteration& t : TRANSLITERATION) table.emplace(t.code_point, t.replacement);
        return table;
    }();
    auto found = by_character.find(code_point);
    return found == by_character.end() ? nullptr : found->second;
}

bool append_at_depth(char32_t ch, const CodeOf& code_of, std::string& out, int depth) {
    // The set's own code wins over the table, so '@' stays '@' wherever code_of has it and only a
    // set without it gets "at".
    if (auto code = code_of(ch)) {
        out += static_cast<char>(*code);
        return true;
    }
    // Checked after code_of, so a tab or a wide space that has a code of its own keeps it;
    // otherwise each becomes one blank.
    if (is_control(ch) || is_space(ch)) {
        out += ' ';
        return true;
    }
    if (is_combining_accent(ch)) return true;
    // Past DEPTH_MAX a character is treated as uncovered even if the table lists it.
    const char* replacement = depth < DEPTH_MAX ? replacement_of(ch) : nullptr;
    if (!replacement) {
        out += static_cast<char>(UNKNOWN_CODE);
        return false;
    }
    std::string_view text(replacement);
    // Each character of the replacement is appended one level deeper: ø on a set without ø or ö
    // appends the code of o, "AE" appends two codes, and an empty replacement appends nothing and
    // counts as covered.
    bool covered = true;
    char32_t next = 0;
    for (std::size_t pos = 0; next_code_point(text, pos, next);)
        covered = append_at_depth(next, code_of, out, depth + 1) && covered;
    return covered;
}

// The one character of a replacement; nothing when it has none or several.
std::optional<char32_t> single_character(const char* replacement) {
    std::string_view text(replacement);
    std::size_t pos = 0;
    char32_t ch = 0;
    // pos must reach the end after exactly one code point: "ss", "..." and the empty string all
    // give nothing.
    if (!next_code_point(text, pos, ch) || pos != text.size()) return std::nullopt;
    return ch;
}

// The same order as append_at_depth, but one code per cell: a replacement counts only if it is one
// character, followed to its own cell code, so ß ("ss") and an empty replacement both give
// UNKNOWN_CODE. Controls and combining accents are not handled here; append_cell_code takes them
// out first.
std::uint8_t cell_code_at_depth(char32_t ch, const CodeOf& code_of, int depth) {
    if (auto code = code_of(ch)) return *code;
    if (is_space(ch)) return ' ';
    const char* replacement = depth < DEPTH_MAX ? replacement_of(ch) : nullptr;
    if (!replacement) return UNKNOWN_CODE;
    auto single = single_character(replacement);
    return single ? cell_code_at_depth(*single, code_of, depth + 1) : UNKNOWN_CODE;
}

}  // namespace

// A span over the static array, valid for the life of the program.
std::span<const Transliteration> transliteration_table() { return TRANSLITERATION; }

// Every public call starts at depth 0, so all DEPTH_MAX steps are available.
bool append_codes(char32_t ch, const CodeOf& code_of, std::string& out) { return append_at_depth(ch, code_of, out, 0); }

std::uint8_t cell_code(char32_t ch, const CodeOf& code_of) { return cell_code_at_depth(ch, code_of, 0); }

bool append_cell_code(char32_t ch, const CodeOf& code_of, std::string& out) {
    if (is_combining_accent(ch)) return true;
    // A control becomes a blank before any lookup, so it is never passed to code_of here.
    std::uint8_t code = is_control(ch) ? ' ' : cell_code(ch, code_of);
    out += static_cast<char>(code);
    // The result tells coverage, not the code: a literal '?' is covered though its code equals
    // UNKNOWN_CODE, and a listed character counts as covered even when its cell gets UNKNOWN_CODE,
    // e.g. U+2026 ("...") on a set without it appends '?' yet returns true.
    return code != UNKNOWN_CODE || ch == U'?' || replacement_of(ch) != nullptr;
}

}  // namespace encoding
