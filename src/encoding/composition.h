// Characters written as a base letter and combining marks (e and U+0301, as text
// pasted from some systems comes): the one character they compose to, so that a cell
// of the screen shows é and the pop-up reads it as the dictionaries hold it.
#pragma once

#include <string_view>

namespace encoding {

// The first character of chars in Unicode's composed form (NFC): é for e and U+0301;
// the base character itself when the marks compose with nothing. chars is not empty.
char32_t composed(std::u32string_view chars);

}  // namespace encoding
