// Letter-case folding and number fields.
#include "config/text_fields.h"

namespace config {
namespace {

// Besides the blank, the bytes 9 to 13 (tab through carriage return) count as white space.
bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool same_folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold_letter(a[i]) != fold_letter(b[i])) return false;
    return true;
}

// Digits build up in 16 unsigned bits, so overflow wraps. "70000" gives 70000 − 65536 = 4464. "
// -7x" skips the blank, takes the sign, stops at x and gives 65536 − 7 = 65529, which reads back
// as −7.
std::int16_t parse_number(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && is_white(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    std::uint16_t value = 0;  // a 16-bit number: a value beyond its range wraps around
    for (; i < field.size() && is_digit(field[i]); ++i)
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(field[i] - '0'));
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

}  // namespace config
