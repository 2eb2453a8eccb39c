// The end of start-up: what DOS tells the program, whether a copy of it is resident
// already, and then either going resident or saying so and ending.
#pragma once

#include <cstdint>

struct Program;

namespace resident {

// Goes resident, or ends the program with message 58 when a copy is resident already.
[[noreturn]] void start_resident(Program& p);

// The InDOS address, the first memory control block, the program's own disk transfer
// address, the DOS version and, under DOS 2.x, where DOS keeps the current PSP.
void record_dos_state(Program& p);

// 1 when a copy of the program carrying signature lies in a memory block before this
// copy's own, else 0.
std::int16_t find_installed_copy(Program& p, const char* signature);

// Whether this copy of the program is in memory with its signature: from loading
// until it ends or removes itself.
bool still_resident(const Program& p);

// DOS 2.x: the words of the DOS data segment that hold the current PSP (two at most).
void find_dos2_psp_slots(Program& p);

}  // namespace resident
