// Text mode's part of the typing pump: the walk to the next word, the Right arrows
// that carry the cursor past a word, and the simulated hot key that opens the next
// dialog.
#pragma once

struct Program;

namespace popup {

// The walk's tick is due: text mode, a walk pending, no pop-up open, and no
// replacement still being erased or typed (the Backspaces must reach the word the
// dialog captured, so the cursor stays put until they are sent).
bool walk_due(const Program& p);

// One tick of the walk: pending Right arrows first, then a walk step every second tick.
void walk(Program& p);

// One tick of text mode while nothing is typed: pending Right arrows, else re-arm the
// walk once, else count down to the simulated hot key.
void text_mode_idle(Program& p);

}  // namespace popup
