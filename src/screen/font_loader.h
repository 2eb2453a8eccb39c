// The font loader: the Russian dictionary's Cyrillic glyphs loaded from its character
// file into the EGA/VGA character generator, and the ROM font given back for every
// other dictionary.
#pragma once

#include <cstdint>

#include "pc/dos_files.h"

struct Program;

namespace screen {

constexpr std::int16_t FONT_ROM = 0;         // load_font mode: the ROM font of the height in use
constexpr std::int16_t FONT_CHARACTERS = 1;  // load_font mode: the glyphs of the character file

// Scan lines per character on the display now: INT 10h function 1130h, BH = 02h.
std::int16_t get_font_height(Program& p);

// Mode FONT_CHARACTERS loads the character file at path over codes 128 to 175 and 224
// to 255, when the height is 16, 14 or 8; mode FONT_ROM restores the ROM font. Nothing
// is reported: a file that cannot be opened loads nothing.
void load_font(Program& p, std::int16_t mode, const char* path);

// Reads count glyph blocks of the open character file into glyph_buffer, height bytes
// a glyph; a line the file lacks gives a blank row.
void read_glyphs(Program& p, pc::FileHandle file, std::int16_t count, std::int16_t height);

}  // namespace screen
