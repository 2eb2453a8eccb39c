// The four interrupt hooks through which the resident program lives, and going
// resident with them.
#pragma once

struct Program;

namespace pc {
class Pc;
struct Registers;
}  // namespace pc

namespace resident {

// Hooks the timer, keyboard, DOS idle and disk interrupts with code in the program's
// own block and ends the program, keeping that block in memory. Does not return.
[[noreturn]] void go_resident(Program& p);

// INT 08h: the old timer, the hot keys held without a key, a pop-up when DOS is free,
// the typing pump.
void timer_hook(Program& p, pc::Pc& machine, pc::Registers& regs);
// INT 09h: hot keys, the Russian keyboard, else the old keyboard handler.
void keyboard_hook(Program& p, pc::Pc& machine, pc::Registers& regs);
// INT 28h: a pop-up while DOS waits for keyboard input.
void idle_hook(Program& p, pc::Pc& machine, pc::Registers& regs);
// INT 13h: counts the BIOS disk calls in progress.
void disk_hook(Program& p, pc::Pc& machine, pc::Registers& regs);

// Tells the keyboard controller the scan code was taken and ends the interrupt.
void ack_keyboard(pc::Pc& machine);

}  // namespace resident
