// Running one pop-up on top of whatever program was interrupted: on the resident
// copy's own stack, disk transfer address and PSP, with Ctrl-Break and critical
// errors neutralised, and everything given back afterwards.
#pragma once

struct Program;

namespace pc {
class Pc;
struct Registers;
}  // namespace pc

namespace resident {

// Runs the removal check, or one pop-up: the accent chooser (or the Russian keyboard
// switch), the setup screen or the translation dialog, the first that was asked for.
void activate(Program& p);

// The resident copy's PSP becomes the current one, and back.
void switch_to_own_psp(Program& p);
void restore_psp(Program& p);

// INT 1Bh and 23h during a pop-up: Ctrl-Break and Ctrl-C do nothing.
void break_handler(pc::Pc& machine, pc::Registers& regs);
// INT 24h during a pop-up: a critical error is ignored (AL = 0).
void critical_error_handler(pc::Pc& machine, pc::Registers& regs);

// Places the two handlers above in the program's code.
void place_context_handlers(Program& p);

}  // namespace resident
