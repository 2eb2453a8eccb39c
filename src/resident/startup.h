// The start-up sequence of dravimol, from its first step to going resident.
#pragma once

struct Program;

namespace resident {

// Loads the program into a memory block of its own and runs the start-up steps. Ends
// by pc::ProgramResident when the program has gone resident, by pc::ProgramEnded on a
// start-up failure or when a copy is resident already.
[[noreturn]] void start_up(Program& program);

}  // namespace resident
