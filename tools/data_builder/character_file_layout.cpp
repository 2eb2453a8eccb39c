// The delivered Cyrillic character files, drawn from the code page 866 console font.
#include <cstdio>
#include <span>

#include "encoding/r_set_map.h"
#include "layout.h"
#include "pc/video_fonts.h"
#include "psf_font.h"
#include "screen/character_file.h"

namespace data_builder {
namespace {

constexpr std::string_view LINE_END = "\r\n";

// Set 1 holds at a stored code the code page 866 glyph of the r-set byte that becomes
// that code. The few stored codes no r-set byte becomes keep their ROM glyph, so no
// letter shows at two codes.
std::span<const std::uint8_t> stored_set_glyph(const fonts::PsfFont& cp866, std::uint8_t code) {
    std::uint8_t r_set = encoding::stored_to_r_set(code);
    if (encoding::r_set_to_stored(r_set) != code) return pc::rom_glyph(screen::GLYPH_FILE_ROWS, code);
    return cp866.glyph(r_set);
}

std::span<const std::uint8_t> glyph_for(const fonts::PsfFont& cp866, CyrillicSet set, std::uint8_t code) {
    return set == CyrillicSet::stored ? stored_set_glyph(cp866, code) : cp866.glyph(code);
}

// One 13-character line and its CR LF.
void add_line(std::string& out, const char* text) {
    std::string line(text);
    line.resize(screen::FONT_LINE_SIZE - LINE_END.size(), ' ');
    out += line;
    out += LINE_END;
}

void add_block(std::string& out, std::uint8_t code, std::span<const std::uint8_t> rows) {
    char text[32];
    std::snprintf(text, sizeof text, "code %3d %02Xh", code, code);
    add_line(out, text);
    for (int row = 0; row < screen::GLYPH_FILE_ROWS; ++row) {
        std::snprintf(text, sizeof text, "  %2d ", row + 1);
        std::string line = text;
        for (int bit = 7; bit >= 0; --bit) line += (rows[static_cast<std::size_t>(row)] >> bit) & 1 ? '1' : '0';
        add_line(out, line.c_str());
    }
}

}  // namespace

std::string build_character_file(std::string_view font_file, CyrillicSet set) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(font_file.data()), font_file.size());
    fonts::PsfFont cp866 = fonts::parse_psf(fonts::inflate_if_gzip(bytes));
    if (cp866.width != 8 || cp866.height != screen::GLYPH_FILE_ROWS || cp866.glyph_count() < 256)
        throw std::runtime_error("not a font of 256 glyphs of 8x16");
    std::string out;
    for (int block = 0; block < screen::FONT_FILE_GLYPHS; ++block) {
        std::uint8_t code = screen::block_code(block);
        add_block(out, code, glyph_for(cp866, set, code));
    }
    return out;
}

}  // namespace data_builder
