// Unicode characters and the codes of the emulated display, both ways, through the
// glyphs the character generator holds now: code page 437 from the ROM fonts, the
// Cyrillic letters at their codes once the Russian font is loaded. While the Croatian
// dictionary is active, the ten national codes show its letters, as on a display
// with that national character set.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "pc/character_generator.h"
#include "pc/scan_codes.h"

namespace host {

class CodeMap {
public:
    // Follows the generator: looks its glyphs up again whenever they changed.
    // national_letters tells whether the national codes show the Croatian letters now.
    explicit CodeMap(const pc::CharacterGenerator& characters, std::function<bool()> national_letters = {});

    // The code whose glyph shows ch; nothing when none does.
    std::optional<std::uint8_t> code_for(char32_t ch);
    // The code video memory holds for ch, as the dictionaries hold it: code_for when
    // that is 20h or above, else the code of its transliteration where that is one
    // character (a letter without its accent, a plain quote for a curly one, ...),
    // else '?' (encoding::cell_code).
    std::uint8_t video_code_for(char32_t ch);
    // The character the glyph of code shows; U'?' when it shows no known character.
    char32_t character_of(std::uint8_t code);
    // The character a keystroke of the BIOS buffer types: a key of the person's own
    // (it has a scan code) types the ASCII character its US key stands for, whatever
    // the display shows for that code; a keystroke without one (typed back by the
    // program, or typed with Alt) types the character its code shows.
    char32_t character_of_key(pc::KeyCode key);

private:
    void refresh();
    void show_national_letters();
    const pc::CharacterGenerator& characters_;
    std::function<bool()> national_letters_;
    std::uint32_t seen_changes_ = 0xFFFFFFFF;
    bool seen_national_ = false;
    std::array<char32_t, 256> characters_of_{};
    std::unordered_map<char32_t, std::uint8_t> codes_;
    std::unordered_map<char32_t, std::uint8_t> text_codes_;  // codes from 20h up
};

}  // namespace host
