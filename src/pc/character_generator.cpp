// The character generator's glyph store.
#include "pc/character_generator.h"

#include <algorithm>

namespace pc {

// The constructor loads the 16-line ROM font into every glyph, which matches the starting height_
// of 16.
CharacterGenerator::CharacterGenerator() { load_rom_font(16); }

void CharacterGenerator::set_height(int rows) {
    // Out-of-range heights are clamped, so 40 becomes 32 and 0 becomes 1; the change count rises
    // even when the height does not change.
    height_ = std::clamp(rows, 1, MAX_GLYPH_ROWS);
    ++changes_;
}

void CharacterGenerator::load_rom_font(int rows) {
    auto font = rom_font(rows);
    if (font.empty()) return;
    load_glyphs(0, GLYPH_COUNT, rows, font);
}

void CharacterGenerator::load_glyphs(int first, int count, int rows, std::span<const std::uint8_t> bitmaps) {
    if (rows <= 0 || first < 0 || count <= 0) return;
    std::size_t stride = static_cast<std::size_t>(rows);
    // Each glyph starts rows bytes after the one before, but only its first kept bytes are copied.
    // With rows 14, glyph i takes bytes i*14 to i*14+13, and fill has already blanked its other 18
    // rows.
    std::size_t kept = std::min<std::size_t>(stride, MAX_GLYPH_ROWS);
    for (int i = 0; i < count && first + i < GLYPH_COUNT; ++i) {
        std::size_t start = static_cast<std::size_t>(i) * stride;
        // The first glyph whose bytes would run past the span ends the load; the glyphs already
        // copied stay.
        if (start + kept > bitmaps.size()) break;
        Glyph& glyph = glyphs_[static_cast<std::size_t>(first + i)];
        glyph.fill(0);
        std::copy_n(bitmaps.begin() + static_cast<std::ptrdiff_t>(start), kept, glyph.begin());
    }
    ++changes_;
}

std::span<const std::uint8_t> CharacterGenerator::glyph(std::uint8_t code) const {
    // Only the first height_ rows are shown; the stored rows below them are kept for a later
    // set_height.
    return std::span<const std::uint8_t>(glyphs_[code]).first(static_cast<std::size_t>(height_));
}

char32_t CharacterGenerator::character(std::uint8_t code) const { return glyph_character(glyph(code), code); }

}  // namespace pc
