// The 80 x 25 block of the child's screen that the emulated PC sees: the block that
// holds the cursor, as far left and up as it can be while the cursor stays inside,
// so that on an 80 x 25 terminal it is the whole screen.
#pragma once

#include "terminal/terminal_screen.h"

namespace host {

struct Origin {
    int row = 0;
    int col = 0;
    bool operator==(const Origin&) const = default;
};

// The top left of the block on a screen of that size (at least 80 x 25). A hidden
// cursor leaves the block where it was.
Origin viewport_origin(terminal::TerminalSize screen, const terminal::Cursor& cursor, Origin last);

// The part of a frame larger than the terminal that the terminal shows: as much of
// its top left as keeps the block at `block` in sight. The cursor moves with it.
terminal::Frame view_of(const terminal::Frame& frame, terminal::TerminalSize size, Origin block,
                        terminal::Cursor& cursor);

}  // namespace host
