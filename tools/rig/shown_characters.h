// What the display shows for a screen code: the Unicode character and the glyph that
// the character generator holds for it at this moment. Everything the rig prints or
// draws goes through these two functions.
#pragma once

#include <cstdint>
#include <span>

#include "pc/pc.h"

namespace script_rig {

char32_t shown_character(const pc::Pc& machine, std::uint8_t code);

// One byte a scan line, bit 7 leftmost; as many lines as the characters are high.
std::span<const std::uint8_t> shown_glyph(const pc::Pc& machine, std::uint8_t code);

}  // namespace script_rig
