// What the rig asks of the program: to start as dravimol starts, to open a pop-up as
// its pop-up hot key would, and whether its typing pump has anything left to type.
// The rig calls these and nothing else of the program.
#pragma once

#include <functional>

#include "program/program.h"

namespace script_rig {

struct ProgramSide {
    // Start-up, up to going resident. Runs on the machine: a key it waits for comes
    // from the script. Ends by pc::ProgramEnded when start-up fails.
    std::function<void(Program&)> load;
    // Runs where the script says "popup", between two events, as an interrupt would;
    // a dialog it opens takes its keys from the lines that follow.
    std::function<void(Program&)> popup;
    // True when the typing pump has nothing left to store in the keyboard buffer.
    std::function<bool(const Program&)> pump_idle;
};

// The program's answers as they stand.
ProgramSide program_side();

}  // namespace script_rig
