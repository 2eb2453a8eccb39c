// The start-up sequence of dravimol, from its first step to going resident.
#pragma once

struct Program;

namespace resident {

// Loads the program into a memory block of its own and runs the start-up steps. Ends
// by pc::ProgramResident when the program has gone resident, by pc::ProgramEnded on a
// start-up failure or when a copy is resident already.
[[noreturn]] void start_up(Program& program);

// The steps of start-up that find the files and read the settings: the install drive,
// the file set, the settings and the active dictionary they name. Ends the program on
// a settings file whose lines lost their ends.
void configure(Program& program);

// The active dictionary made ready: its substitution table, then its three files, open
// from here on.
void open_active_dictionary(Program& program);

}  // namespace resident
