// The cursor, editing and function keys as xterm sends them: CSI and SS3 forms with
// their modifier parameter, and the kitty protocol's reports of the same keys, which
// add the event type (press, repeat, release) to that parameter.
#pragma once

#include <string_view>

#include "terminal/control_sequence.h"
#include "terminal/key_stroke.h"

namespace terminal {

// The key of a complete control sequence that is no kitty "CSI … u" report.
KeyStroke xterm_key(const ControlSequence& seq);

// The key of SS3 and one byte (ESC O P is F1).
KeyStroke ss3_key(char final);

// The Linux console's function keys, ESC [ [ A to ESC [ [ E; length 4.
KeyStroke linux_console_key(char final);

}  // namespace terminal
