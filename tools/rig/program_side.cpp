// The program as the rig runs it. Start-up is the program's own sequence; the steps
// it gains (the font, the introduction screen and banner, the hot keys, open_dictionary,
// going resident) join resident::start_up, and what a host must do after it, such as
// taking over the vectors that going resident hands it, belongs in load_program below.
#include "rig/program_side.h"

#include "resident/startup.h"

namespace script_rig {
namespace {

void load_program(Program& program) { resident::start_up(program); }

// No pop-up exists yet: the translation dialog plugs in here (directly, or by setting
// the request that the pop-up hot key sets once the hooks exist).
void open_popup(Program&) {}

// No typing pump exists yet, so it never has anything left to type.
bool typing_pump_idle(const Program&) { return true; }

}  // namespace

ProgramSide program_side() { return {load_program, open_popup, typing_pump_idle}; }

}  // namespace script_rig
