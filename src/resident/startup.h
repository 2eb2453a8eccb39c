// The start-up sequence of dravimol, from its first step to going resident.
#pragma once

struct Program;

namespace resident {

// Runs the start-up steps; ends the program (pc::ProgramEnded) on a start-up failure.
void start_up(Program& program);

}  // namespace resident
