// The program as the rig runs it: its own start-up sequence, which ends with the
// program resident, its hooks in the machine's vectors. From then on the program runs
// only through them: the script's hot keys open its pop-ups, and its timer hook runs
// the typing pump.
#include "rig/program_side.h"

#include "popup/type_pump.h"
#include "resident/startup.h"

namespace script_rig {
namespace {

void load_program(Program& program) {
    try {
        resident::start_up(program);
    } catch (const pc::ProgramResident&) {
        // Resident: back at the prompt, where the rig starts its editor.
    }
}

bool typing_pump_idle(const Program& program) { return popup::pump_idle(program); }

}  // namespace

ProgramSide program_side() { return {load_program, typing_pump_idle}; }

}  // namespace script_rig
