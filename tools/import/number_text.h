// Numbers written by a person (in a table source or an option): the whole text must
// be the number, so "abc", "5x" and numbers too large are told apart from a value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dict_import {

// The number text spells in base (10 or 16), or nothing when it is empty, holds
// anything but digits, or is larger than limit.
std::optional<std::uint32_t> parse_number(std::string_view text, std::uint32_t limit, int base = 10);

}  // namespace dict_import
