// The viewer's main loop: the command keys and what each one does.
#pragma once

#include "disknote/disknote_state.h"

namespace disknote {

// Where the main loop goes on after a key.
enum class Step {
    redraw,    // banner, page and status line
    status,    // the status line
    read_key,  // the next key
    quit,
};

// Waits for a key of KEY_SCAN_TABLE (INT 16h function 00h) and returns its index;
// other keys are read and ignored.
int read_command_key(Disknote& d);

// Keeps top_line inside the text: the last page shows the last 23 lines.
void clamp_top(Disknote& d);

Step carry_out(Disknote& d, int command);

// Shows the notice from its first line until Esc.
void run_disknote(Disknote& d);

}  // namespace disknote
