// Activation: the context switch around a pop-up and the choice of pop-up.
#include "resident/activation.h"

#include "dictionary/dictionary_identity.h"
#include "keyboard/accent_chooser.h"
#include "pc/pc.h"
#include "popup/setup_screen.h"
#include "popup/translation_dialog.h"
#include "program/program.h"
#include "resident/program_image.h"
#include "resident/removal.h"

namespace resident {
namespace {

// INT 1Bh and INT 23h both point at the one break handler while a pop-up runs, and INT 24h at the
// critical error handler.
constexpr std::uint8_t CTRL_BREAK = 0x1B, CTRL_C = 0x23, CRITICAL_ERROR = 0x24;

// Each slot in r.popups may hold a replacement entry; a null one falls back to the built-in
// function own.
void run(void (*entry)(Program&), void (*own)(Program&), Program& p) { (entry ? entry : own)(p); }

// The first pop-up asked for; its request is cleared.
void dispatch(Program& p) {
    Resident& r = resident_of(p);
    // Only one request is served per activation. The accent request wins over setup, and only the
    // served flag is cleared, so the other stays set for a later pop-up.
    if (r.accent_request) {
        r.accent_request = 0;
        // Under the Russian-English dictionary the accent key does not open a window. It flips the
        // Russian layout flag instead: 0 becomes 1, and any other value becomes 0.
        if (config::config_of(p).language_id != dictionary::LANG_RUSENG) {
            run(r.popups.accent_chooser, keyboard::accent_chooser, p);
        } else {
            std::uint8_t& russian = keyboard::keyboard_of(p).russian_keyboard;
            russian = russian == 0 ? 1 : 0;
        }
    } else if (r.setup_request) {
        r.setup_request = 0;
        run(r.popups.setup_screen, popup::setup_screen, p);
    } else {
        // With neither flag set, the pop-up came from the main or automatic hot key, so the
        // translation dialog runs.
        run(r.popups.translation_dialog, popup::translation_dialog, p);
    }
}

void switch_to_own_context(Program& p) {
    pc::Pc& machine = machine_of(p);
    pc::DosProcess& dos = machine.process();
    Resident& r = resident_of(p);
    // Interrupts stay off until every piece is swapped, so no hook runs on a half-switched stack
    // or vector set. The values kept in r.saved are what restore_interrupted_context puts back.
    machine.disable_interrupts();
    r.saved.stack = dos.stack();
    dos.set_stack(r.resident_stack);
    r.saved.old_critical = machine.get_vector(CRITICAL_ERROR);
    r.saved.old_ctrl_break = machine.get_vector(CTRL_BREAK);
    r.saved.old_ctrl_c = machine.get_vector(CTRL_C);
    machine.set_vector(CRITICAL_ERROR, code_address(r.own_psp, CRITICAL_ERROR_HANDLER_OFFSET));
    machine.set_vector(CTRL_BREAK, code_address(r.own_psp, BREAK_HANDLER_OFFSET));
    machine.set_vector(CTRL_C, code_address(r.own_psp, BREAK_HANDLER_OFFSET));
    r.saved.break_state = dos.break_checking() ? 1 : 0;
    dos.set_break_checking(false);
    r.saved.dta = dos.dta();
    dos.set_dta(r.own_dta);
    switch_to_own_psp(p);
    machine.enable_interrupts();
}

void restore_interrupted_context(Program& p) {
    pc::Pc& machine = machine_of(p);
    pc::DosProcess& dos = machine.process();
    const SavedContext& saved = resident_of(p).saved;
    machine.disable_interrupts();
    // Undone in reverse order, so the interrupted stack comes back last, just before interrupts
    // are enabled.
    restore_psp(p);
    dos.set_dta(saved.dta);
    machine.set_vector(CRITICAL_ERROR, saved.old_critical);
    machine.set_vector(CTRL_BREAK, saved.old_ctrl_break);
    machine.set_vector(CTRL_C, saved.old_ctrl_c);
    dos.set_break_checking(saved.break_state != 0);
    dos.set_stack(saved.stack);
    machine.enable_interrupts();
}

// DOS 2.x keeps the current PSP in words of its data segment; 3.0 and later have a call.
void write_dos2_psp_slots(Program& p, std::uint16_t psp) {
    // Each of the dos2_psp_slot_count words, at the recorded offsets in the InDOS flag's segment,
    // gets psp; a count of zero writes nothing.
    const Resident& r = resident_of(p);
    for (std::uint8_t i = 0; i < r.dos2_psp_slot_count; ++i)
        machine_of(p).memory.write_word(pc::FarPtr{r.indos_flag.segment, r.dos2_psp_slots[i]}.linear(), psp);
}

}  // namespace

void switch_to_own_psp(Program& p) {
    pc::Pc& machine = machine_of(p);
    Resident& r = resident_of(p);
    if (r.dos_major_version >= 3) {
        r.saved.psp = machine.process().current_psp();
        machine.process().set_current_psp(r.own_psp);
        return;
    }
    // Under DOS 2 the first slot alone supplies the saved PSP; every slot then gets own_psp.
    r.saved.psp = machine.memory.read_word(pc::FarPtr{r.indos_flag.segment, r.dos2_psp_slots[0]}.linear());
    write_dos2_psp_slots(p, r.own_psp);
}

void restore_psp(Program& p) {
    const Resident& r = resident_of(p);
    if (r.dos_major_version >= 3) machine_of(p).process().set_current_psp(r.saved.psp);
    else write_dos2_psp_slots(p, r.saved.psp);
}

void activate(Program& p) {
    Resident& r = resident_of(p);
    // Set first, so phase_of reports active and next_phase refuses any pop-up from a hook that
    // fires meanwhile.
    r.popup_active = 1;
    if (r.remove_request) {
        // Straight on the interrupted program's stack, with nothing switched.
        check_removable(p);
        r.remove_request = 0;
    } else {
        switch_to_own_context(p);
        dispatch(p);
        restore_interrupted_context(p);
    }
    // Hot keys met during the pop-up left popup_request at 0, because next_phase stayed active.
    // The phase therefore falls back to idle here.
    r.popup_active = 0;
}

void break_handler(pc::Pc&, pc::Registers&) {}

void critical_error_handler(pc::Pc&, pc::Registers& regs) { regs.ax = 0; }

// Must run before the first activation, because switch_to_own_context points INT 1Bh, 23h and 24h
// at these offsets in the code segment of own_psp. go_resident calls it.
void place_context_handlers(Program& p) {
    std::uint16_t psp = resident_of(p).own_psp;
    machine_of(p).place_code(code_address(psp, BREAK_HANDLER_OFFSET), break_handler);
    machine_of(p).place_code(code_address(psp, CRITICAL_ERROR_HANDLER_OFFSET), critical_error_handler);
}

}  // namespace resident
