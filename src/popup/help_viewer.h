// The help and grammar viewer: pages of a help or grammar file shown inside the
// window, one at a time, with the cross-references on them to follow. The caller
// draws the frame first (clear_window, then draw_help_frame or draw_grammar_frame)
// and redraws its own window after the viewer returns.
#pragma once

#include <cstdint>

#include "config/config_state.h"

struct Program;

namespace popup {

// Shows the file from start_page on until the user leaves it with Esc, or with Enter
// where no reference leads anywhere.
void help_viewer(Program& p, std::uint16_t start_page, const config::PathSlot& path);

// Shows a page of the open file on window rows 1 to 12 and makes its reference table;
// at_end tells whether the page reaches the end of the file.
void show_help_page(Program& p, std::uint16_t page, bool& at_end);

// Lets the user move between the page's references and turn pages; page becomes the
// next page to show, or 0 to leave.
void choose_reference(Program& p, std::uint16_t& page, bool at_end);

}  // namespace popup
