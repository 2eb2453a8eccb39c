// Unicode characters and the codes of the emulated display, both ways, through the
// glyphs the character generator holds now: code page 437 from the ROM fonts, the
// Cyrillic letters at their codes once the Russian font is loaded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "pc/character_generator.h"

namespace host {

class CodeMap {
public:
    // Follows the generator: looks its glyphs up again whenever they changed.
    explicit CodeMap(const pc::CharacterGenerator& characters);

    // The code whose glyph shows ch; nothing when none does.
    std::optional<std::uint8_t> code_for(char32_t ch);
    // The code video memory holds for ch, as the dictionaries hold it: code_for when
    // that is 20h or above, else the code of its transliteration where that is one
    // character (a letter without its accent, a plain quote for a curly one, ...),
    // else '?' (encoding::cell_code).
    std::uint8_t video_code_for(char32_t ch);
    // The character the glyph of code shows; U'?' when it shows no known character.
    char32_t character_of(std::uint8_t code);

private:
    void refresh();
    const pc::CharacterGenerator& characters_;
    std::uint32_t seen_changes_ = 0xFFFFFFFF;
    std::array<char32_t, 256> characters_of_{};
    std::unordered_map<char32_t, std::uint8_t> codes_;
    std::unordered_map<char32_t, std::uint8_t> text_codes_;  // codes from 20h up
};

}  // namespace host
