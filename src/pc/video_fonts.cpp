// ROM fonts and the recognition of glyphs by their bitmaps.
#include "pc/video_fonts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pc/code_page_437.h"
#include "pc/font_data.h"

namespace pc {
namespace {

constexpr int CYRILLIC_ROWS = 16;
constexpr int UPPER_HALF = 0x80;

using GlyphKey = std::string;

GlyphKey key_of(std::span<const std::uint8_t> rows) { return GlyphKey(rows.begin(), rows.end()); }

bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return !a.empty() && a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// A code page 866 glyph as shown at a height of at most 16 rows: its middle rows.
std::span<const std::uint8_t> cyrillic_glyph(int rows, std::uint8_t code) {
    if (rows <= 0 || rows > CYRILLIC_ROWS) return {};
    std::size_t skip = static_cast<std::size_t>((CYRILLIC_ROWS - rows) / 2);
    return std::span<const std::uint8_t>(font_data::CYRILLIC_8X16)
        .subspan(code * std::size_t{CYRILLIC_ROWS} + skip, static_cast<std::size_t>(rows));
}

// Every known glyph of one height and its character; where two glyphs are alike, the
// code page 866 glyph of the upper half (Cyrillic letters look like some Latin ones)
// wins over the ROM one, and the lower code over the higher.
class GlyphIndex {
public:
    explicit GlyphIndex(int rows) {
        for (int code = UPPER_HALF; code < GLYPH_COUNT; ++code) {
            auto glyph = cyrillic_glyph(rows, static_cast<std::uint8_t>(code));
            if (!glyph.empty()) characters_.emplace(key_of(glyph), font_data::CYRILLIC_CHARACTERS[code]);
        }
        for (int code = 0; code < GLYPH_COUNT; ++code) {
            auto glyph = rom_glyph(rows, static_cast<std::uint8_t>(code));
            if (!glyph.empty()) characters_.emplace(key_of(glyph), CODE_PAGE_437[code]);
        }
    }

    const char32_t* find(std::span<const std::uint8_t> rows) const {
        auto found = characters_.find(key_of(rows));
        return found == characters_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<GlyphKey, char32_t> characters_;
};

const GlyphIndex& index_for(int rows) {
    static const std::vector<GlyphIndex> indexes = [] {
        std::vector<GlyphIndex> all;
        for (int r = 0; r <= MAX_GLYPH_ROWS; ++r) all.emplace_back(r);
        return all;
    }();
    return indexes[static_cast<std::size_t>(std::clamp(rows, 0, MAX_GLYPH_ROWS))];
}

}  // namespace

std::span<const std::uint8_t> rom_font(int rows) {
    switch (rows) {
        case 8: return font_data::ROM_8X8;
        case 14: return font_data::ROM_8X14;
        case 16: return font_data::ROM_8X16;
        default: return {};
    }
}

std::span<const std::uint8_t> rom_glyph(int rows, std::uint8_t code) {
    auto font = rom_font(rows);
    if (font.empty()) return {};
    return font.subspan(code * static_cast<std::size_t>(rows), static_cast<std::size_t>(rows));
}

char32_t glyph_character(std::span<const std::uint8_t> rows, std::uint8_t code) {
    if (same(rows, rom_glyph(static_cast<int>(rows.size()), code))) return CODE_PAGE_437[code];
    if (std::all_of(rows.begin(), rows.end(), [](std::uint8_t row) { return row == 0; })) return U' ';
    if (same(rows, cyrillic_glyph(static_cast<int>(rows.size()), code))) return font_data::CYRILLIC_CHARACTERS[code];
    if (rows.size() > MAX_GLYPH_ROWS) return UNKNOWN_GLYPH;
    const char32_t* known = index_for(static_cast<int>(rows.size())).find(rows);
    return known ? *known : UNKNOWN_GLYPH;
}

}  // namespace pc
