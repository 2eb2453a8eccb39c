// The display's codes and the Unicode characters their glyphs show, looked up again
// whenever the character generator's glyphs change or the national letters come or go.
#include "host/code_map.h"

#include "encoding/national_letters.h"
#include "encoding/transliteration.h"

namespace host {
namespace {

constexpr std::uint8_t SPACE_CODE = 0x20;

}  // namespace

CodeMap::CodeMap(const pc::CharacterGenerator& characters, std::function<bool()> national_letters)
    : characters_(characters), national_letters_(std::move(national_letters)) {}

void CodeMap::refresh() {
    bool national = national_letters_ && national_letters_();
    if (seen_changes_ == characters_.changes() && seen_national_ == national) return;
    seen_changes_ = characters_.changes();
    seen_national_ = national;
    codes_.clear();
    text_codes_.clear();
    for (int code = 0; code < pc::GLYPH_COUNT; ++code)
        characters_of_[static_cast<std::size_t>(code)] = characters_.character(static_cast<std::uint8_t>(code));
    if (national) show_national_letters();
    // Code 0 is blank like a space but is no character a program writes; where two
    // codes show one character, the lower one stands for it.
    for (int code = pc::GLYPH_COUNT - 1; code > 0; --code) {
        char32_t ch = characters_of_[static_cast<std::size_t>(code)];
        if (ch == pc::UNKNOWN_GLYPH) continue;
        codes_[ch] = static_cast<std::uint8_t>(code);
        // Codes below 20h show the PC's control glyphs (faces, arrows, § and ¶), which
        // no dictionary text holds: text takes a code from 20h up.
        if (code >= SPACE_CODE) text_codes_[ch] = static_cast<std::uint8_t>(code);
    }
    if (characters_of_[SPACE_CODE] == U' ') codes_[U' '] = text_codes_[U' '] = SPACE_CODE;
}

// The national codes show their letters instead of the ASCII punctuation of the glyphs.
void CodeMap::show_national_letters() {
    for (int code = 0; code < pc::GLYPH_COUNT; ++code)
        if (auto letter = encoding::national_letter(static_cast<std::uint8_t>(code)))
            characters_of_[static_cast<std::size_t>(code)] = *letter;
}

std::optional<std::uint8_t> CodeMap::code_for(char32_t ch) {
    refresh();
    auto found = codes_.find(ch);
    if (found == codes_.end()) return std::nullopt;
    return found->second;
}

std::uint8_t CodeMap::video_code_for(char32_t ch) {
    refresh();
    return encoding::cell_code(ch, [this](char32_t c) -> std::optional<std::uint8_t> {
        auto found = text_codes_.find(c);
        if (found == text_codes_.end()) return std::nullopt;
        return found->second;
    });
}

char32_t CodeMap::character_of(std::uint8_t code) {
    refresh();
    char32_t ch = characters_of_[code];
    return ch == pc::UNKNOWN_GLYPH ? U'?' : ch;
}

char32_t CodeMap::character_of_key(pc::KeyCode key) {
    auto code = static_cast<std::uint8_t>(key & 0xFF);
    bool own_key = (key >> 8) != 0;
    if (own_key && code < 0x80) return code;
    return character_of(code);
}

}  // namespace host
