// The PC attribute that shows a terminal pen: its colours as the nearest of the 16 PC
// colours, bold as a bright foreground and reverse as swapped colours.
#pragma once

#include <cstdint>

#include <vterm.h>

namespace host {

struct Pen {
    VTermColor foreground{};
    VTermColor background{};
    bool bold = false;
    bool reverse = false;
};

// The PC colour (0-15) of a terminal colour: the default foreground is light grey,
// the default background black.
std::uint8_t pc_colour(const VTermColor& colour);

// The attribute of text written with the pen. A bright background sets bit 7, as
// terminal::sgr_colours reads it.
std::uint8_t pen_attribute(const Pen& pen);

// The attribute of cells the terminal blanks while the pen is set: its colours as
// they are, not reversed (as xterm and tmux fill erased cells with the background).
std::uint8_t blank_attribute(const Pen& pen);

}  // namespace host
