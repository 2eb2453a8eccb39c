// The Russian dictionary's character files (".cch", ".rch"): 80 glyphs written as text,
// each row as eight binary digits. The loader reads them; the data builder writes the
// delivered ones.
//
// The file is a sequence of 15-byte lines: 13 characters and CR LF. A glyph block is a
// header line, whose contents are not read, and 16 bitmap lines, top row first. A
// bitmap line holds the row's pixels in columns 5 to 12 (counted from 0), leftmost
// first, as 1 (dot) and 0 (no dot); columns 0 to 4 are not read. The first 48 blocks
// are the glyphs of codes 128 to 175, the next 32 those of codes 224 to 255.
#pragma once

#include <cstdint>

namespace screen {

constexpr int FONT_LINE_SIZE = 15;
constexpr int GLYPH_FILE_ROWS = 16;
constexpr int BLOCK_LINES = 1 + GLYPH_FILE_ROWS;
constexpr int FIRST_PIXEL_COLUMN = 5;
constexpr int LAST_PIXEL_COLUMN = 12;

// The two runs of codes the file replaces.
constexpr int FIRST_RUN_CODE = 128;
constexpr int FIRST_RUN_GLYPHS = 48;
constexpr int SECOND_RUN_CODE = 224;
constexpr int SECOND_RUN_GLYPHS = 32;
constexpr int FONT_FILE_GLYPHS = FIRST_RUN_GLYPHS + SECOND_RUN_GLYPHS;           // 80
constexpr int FONT_FILE_SIZE = FONT_FILE_GLYPHS * BLOCK_LINES * FONT_LINE_SIZE;  // 20 400 bytes

// The character code of the file's glyph block number block (0 to 79).
constexpr std::uint8_t block_code(int block) {
    return static_cast<std::uint8_t>(block < FIRST_RUN_GLYPHS ? FIRST_RUN_CODE + block
                                                              : SECOND_RUN_CODE + block - FIRST_RUN_GLYPHS);
}

}  // namespace screen
