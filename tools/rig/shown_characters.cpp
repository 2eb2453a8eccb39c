// The characters and glyphs of the display: what the emulated character generator
// holds at this moment (the ROM set, or a loaded font such as the Cyrillic one).
#include "rig/shown_characters.h"

namespace script_rig {

char32_t shown_character(const pc::Pc& machine, std::uint8_t code) { return machine.characters.character(code); }

std::span<const std::uint8_t> shown_glyph(const pc::Pc& machine, std::uint8_t code) {
    return machine.characters.glyph(code);
}

}  // namespace script_rig
