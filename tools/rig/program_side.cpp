// The program as the rig runs it. Start-up is the program's own sequence; the steps
// it gains (the font, the introduction screen and banner, the hot keys, going
// resident) join resident::start_up, and what a host must do after it, such as
// taking over the vectors that going resident hands it, belongs in load_program below.
#include "rig/program_side.h"

#include "popup/translation_dialog.h"
#include "popup/type_pump.h"
#include "resident/startup.h"

namespace script_rig {
namespace {

// Where the rig's timer hook lives: it runs the typing pump after the BIOS's own
// timer handler, as the resident program's timer hook does on every tick.
constexpr pc::FarPtr PUMP_TIMER_HOOK{0x2000, 0x0100};
constexpr std::uint8_t TIMER_VECTOR = 0x08;

void hook_pump_on_timer(Program& program) {
    pc::Pc& machine = program.pc;
    const pc::FarPtr bios_timer = machine.get_vector(TIMER_VECTOR);
    machine.place_code(PUMP_TIMER_HOOK, [&program, bios_timer](pc::Pc& m, pc::Registers& regs) {
        m.call_far(bios_timer, regs);
        popup::type_pump(program);
    });
    machine.set_vector(TIMER_VECTOR, PUMP_TIMER_HOOK);
}

void load_program(Program& program) {
    resident::start_up(program);
    hook_pump_on_timer(program);
}

// The pop-up hot key opens the translation dialog, though not over one already open,
// and not in automatic mode, where the hot key is not looked at (a Space typed after
// a word is the trigger there).
void open_popup(Program& program) {
    if (program.popup.dialog_busy || program.config.auto_mode) return;
    popup::translation_dialog(program);
}

bool typing_pump_idle(const Program& program) { return popup::pump_idle(program); }

}  // namespace

ProgramSide program_side() { return {load_program, open_popup, typing_pump_idle}; }

}  // namespace script_rig
