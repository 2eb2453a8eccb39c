// Drawing the notice screen through the video BIOS: the banner, the text rows with
// their colour escapes, and the status line.
#pragma once

#include <cstdint>

#include "disknote/disknote_state.h"

namespace disknote {

constexpr std::uint8_t ESCAPE = '~';

// Given the address of the two characters after a "~": when both are hexadecimal
// digits, they become notice_attr and the result is true (they are consumed).
bool parse_colour_escape(Disknote& d, std::uint32_t at);

// When the text begins with a colour escape, notice_attr from it.
void apply_leading_escape(Disknote& d);

// One line at draw_row from the text address at, up to 80 characters.
void draw_line(Disknote& d, std::uint32_t at);

// Line index of the text on a text row, column_offset applied; a row whose line ends
// within the offset stays as it is.
void draw_text_row(Disknote& d, int row, int line);

void draw_page(Disknote& d);
void draw_banner(Disknote& d);
void draw_status(Disknote& d);

}  // namespace disknote
