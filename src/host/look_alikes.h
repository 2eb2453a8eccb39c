// Stand-ins for characters that no code of the display shows: what video memory holds
// for them so that the program reads something close to the child's text.
#pragma once

#include <optional>

namespace host {

// The character that stands in for ch: a Latin letter without its accent (ő → o,
// ł → l), a plain quote for a curly one, '-' for a dash, '.' for an ellipsis, a space
// for a non-breaking one, a box-drawing character of code page 437 for a heavy,
// rounded or dashed variant. Nothing for every other character: Cyrillic letters
// included, which no Latin letter stands in for.
std::optional<char32_t> look_alike(char32_t ch);

}  // namespace host
