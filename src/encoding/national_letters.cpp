// The table of the ten national letters.
#include "encoding/national_letters.h"

#include <iterator>
#include <utility>

namespace encoding {
namespace {

// letter   code
constexpr std::pair<char32_t, std::uint8_t> CROATIAN_LETTERS[] = {
    {U'Ž', 0x40}, {U'Š', 0x5B}, {U'Đ', 0x5C}, {U'Ć', 0x5D}, {U'Č', 0x5E},
    {U'ž', 0x60}, {U'š', 0x7B}, {U'đ', 0x7C}, {U'ć', 0x7D}, {U'č', 0x7E},
};
// Keeps the table at the ten letters that the header's lookups promise.
static_assert(std::size(CROATIAN_LETTERS) == 10);

}  // namespace

std::optional<char32_t> national_letter(std::uint8_t code) {
    // Each code appears once in the table, so the first match is the only one.
    for (auto [letter, national] : CROATIAN_LETTERS)
        if (national == code) return letter;
    return std::nullopt;
}

std::optional<std::uint8_t> national_code(char32_t letter) {
    // Only the ten letters match. The ASCII punctuation on those codes, such as "@", gives nothing
    // here.
    for (auto [national_letter, code] : CROATIAN_LETTERS)
        if (national_letter == letter) return code;
    return std::nullopt;
}

}  // namespace encoding
