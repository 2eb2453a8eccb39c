// The phonetic Cyrillic keyboard: key positions of the Latin keyboard turned into the
// Cyrillic letters of the active character set.
#pragma once

#include <cstdint>

struct Program;

namespace keyboard {

// The character a make code gives while the Russian keyboard is on; 0 when the key
// is not remapped.
std::uint8_t remap_key(const Program& p, std::uint8_t scan_code);

}  // namespace keyboard
