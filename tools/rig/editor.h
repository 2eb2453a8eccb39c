// The rig's foreground application: a minimal text editor. Its text is a list of
// lines of screen bytes with a cursor in it; each keystroke edits the text or moves
// the cursor.
#pragma once

#include <string>
#include <vector>

#include "pc/scan_codes.h"

namespace script_rig {

struct Editor {
    std::vector<std::string> lines{std::string()};  // never empty
    int row = 0;                                    // the cursor's line
    int col = 0;                                    // the cursor's place in it: 0 up to the line's length
};

// One keystroke: a printable character inserts at the cursor, Enter splits the line,
// Backspace deletes left, Del deletes at the cursor, Left, Right, Home, End, Up and
// Down move. Any other keystroke is ignored.
void apply_key(Editor& editor, pc::KeyCode key);

}  // namespace script_rig
