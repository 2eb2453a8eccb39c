// The characters and glyphs of the display. Until the emulated PC has a character
// generator, the display shows the ROM set: code page 437, drawn with an 8 × 16
// console font in code page 437 order.
#include "rig/shown_characters.h"

#include "pc/code_page_437.h"
#include "rig/console_font.h"

namespace script_rig {

char32_t shown_character(const pc::Pc&, std::uint8_t code) { return pc::CODE_PAGE_437[code]; }

std::span<const std::uint8_t> shown_glyph(const pc::Pc&, std::uint8_t code) {
    static const ConsoleFont rom_font(DRAVIMOL_CONSOLE_FONT);
    return rom_font.glyph(code);
}

}  // namespace script_rig
