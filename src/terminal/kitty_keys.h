// The kitty keyboard protocol's key reports, CSI code[:shifted[:base]] ; mods[:event]
// [; text] u: presses and releases of single keys, modifier keys among them.
#pragma once

#include "terminal/control_sequence.h"
#include "terminal/key_stroke.h"

namespace terminal {

// The key of a complete "CSI … u" sequence.
KeyStroke kitty_key(const ControlSequence& seq);

}  // namespace terminal
