// One run of the rig: the program loaded on the machine, then the editor in the
// foreground, both fed by the script.
#pragma once

#include <istream>
#include <ostream>

#include "program/program.h"
#include "rig/program_side.h"

namespace script_rig {

// Runs the script on the machine; what it prints goes to out, errors to err. Returns
// the rig's exit code (EXIT_DONE, EXIT_FAILED, EXIT_BAD_SCRIPT).
int run_rig(Program& program, const ProgramSide& side, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace script_rig
