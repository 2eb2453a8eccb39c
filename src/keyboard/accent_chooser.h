// The accent chooser: the letter left of the cursor becomes the next of its accent cycle.
#pragma once

struct Program;

namespace keyboard {

// Hands the typing pump one Backspace and the next letter of the cycle of the
// character before the cursor; does nothing for a character without a cycle.
void accent_chooser(Program& p);

}  // namespace keyboard
