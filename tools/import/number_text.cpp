// Reading a number that is the whole of a text.
#include "import/number_text.h"

#include <charconv>

namespace dict_import {

std::optional<std::uint32_t> parse_number(std::string_view text, std::uint32_t limit, int base) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end || value > limit) return std::nullopt;
    return value;
}

}  // namespace dict_import
