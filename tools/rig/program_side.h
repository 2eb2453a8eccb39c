// What the rig asks of the program: to start as dravimol starts, and whether its
// typing pump has anything left to type. The rig calls these and nothing else of the
// program; everything else happens through the hooks the program leaves in the machine.
#pragma once

#include <functional>

#include "program/program.h"

namespace script_rig {

struct ProgramSide {
    // Start-up, up to going resident. Runs on the machine: a key it waits for comes
    // from the script. Ends by pc::ProgramEnded when start-up fails.
    std::function<void(Program&)> load;
    // True when the typing pump has nothing left to store in the keyboard buffer.
    std::function<bool(const Program&)> pump_idle;
};

// The program's answers as they stand.
ProgramSide program_side();

}  // namespace script_rig
