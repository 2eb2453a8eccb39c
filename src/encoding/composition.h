// Characters written as a base letter and combining marks (e and U+0301, as text
// pasted from some systems comes): the one character they compose to, so that a cell
// of the screen shows é and the pop-up reads it as the dictionaries hold it; marks
// that compose with nothing (a stress mark over а) stay after it.
#pragma once

#include <string>
#include <string_view>

namespace encoding {

// chars in Unicode's composed form (NFC): é for e and U+0301; а and U+0301 as they
// are, since they compose with nothing. chars is not empty.
std::u32string composed(std::u32string_view chars);

}  // namespace encoding
