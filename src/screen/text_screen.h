// Text-screen primitives: text, frames, rectangles and attributes written straight
// into display memory; the screen saved and restored; the cursor; keystrokes read,
// dropped and stored through the BIOS. Rows and columns are absolute (0-24, 0-79).
#pragma once

#include <cstdint>

#include "pc/scan_codes.h"

struct Program;

namespace screen {

using pc::KeyCode;

enum BoxStyle : std::int16_t {
    BOX_SINGLE = 0,
    BOX_DOUBLE = 1,
    BOX_DOUBLE_HORIZONTAL = 2,
    BOX_DOUBLE_VERTICAL = 3,
};

void set_colours(Program& p);
void put_text(Program& p, const char* text, std::int16_t attr, std::int16_t row, std::int16_t col);
void draw_box(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::int16_t style);
void clear_area(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right);
void fill_attr(Program& p, std::int16_t attr, std::int16_t top, std::int16_t left, std::int16_t bottom,
               std::int16_t right);
void save_screen(Program& p);
void restore_screen(Program& p);
void get_cursor(Program& p, std::int16_t& row, std::int16_t& col, std::int16_t page);
void set_cursor(Program& p, std::int16_t row, std::int16_t col, std::int16_t page);
void hide_cursor(Program& p);
KeyCode read_key(Program& p);
void flush_keys(Program& p);
void store_key(Program& p, std::uint8_t scan, std::uint8_t ch);
void set_shift_state(Program& p, std::uint16_t value);

}  // namespace screen
