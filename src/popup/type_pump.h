// The typing pump: run on every timer tick, it carries out over the following ticks
// what the last pop-up handed over. It stores Del and Backspace keystrokes in the
// BIOS keyboard buffer until the old word is gone, then the characters of
// result_text; in text mode it walks on to the next word and asks for the next
// dialog by itself.
#pragma once

struct Program;

namespace popup {

// One timer tick of the pump: the first of walk, erase, typing and idle that applies.
void type_pump(Program& p);

// True when the pump has no keystroke left to store: no erase or typing under way
// and, in text mode, no Right arrow or walk step due.
bool pump_idle(const Program& p);

}  // namespace popup
