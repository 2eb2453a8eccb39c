// The phonetic Cyrillic layouts.
#include "keyboard/remap.h"

namespace keyboard {

std::uint8_t remap_key(const Program&, std::uint8_t) { return 0; }

}  // namespace keyboard
