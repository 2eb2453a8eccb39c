// Going resident, and the hooks on the timer, keyboard, DOS idle and disk interrupts.
#include "resident/hooks.h"

#include "keyboard/remap.h"
#include "pc/pc.h"
#include "pc/scan_codes.h"
#include "popup/type_pump.h"
#include "program/program.h"
#include "resident/activation.h"
#include "resident/hot_key_match.h"
#include "resident/popup_phase.h"
#include "resident/program_image.h"
#include "screen/text_screen.h"

namespace resident {
namespace {

constexpr std::uint8_t TIMER = 0x08, KEYBOARD = 0x09, DISK = 0x13, DOS_IDLE = 0x28;
constexpr std::uint16_t STACK_MARGIN = 50;  // bytes kept above the stack position
// Bit 7 of port 61h is pulsed high and back to acknowledge a scan code on the PC keyboard
// controller.
constexpr std::uint8_t KEYBOARD_ACKNOWLEDGE = 0x80;
constexpr std::uint8_t END_OF_INTERRUPT = 0x20;

Moment moment_of(Program& p, pc::Pc& machine) {
    const Resident& r = resident_of(p);
    return {r.hooks_ready != 0, machine.memory.read_byte(r.indos_flag.linear()), r.disk_busy};
}

// A consumed event still reaches the BIOS when it can only change the shift state
// (a shift key, or any key let go): otherwise a hot key made of shift keys would
// leave them held in the BIOS flags for ever.
bool keeps_shift_state(std::uint8_t scan_code) {
    // Any release passes; a press passes only for the four modifier keys.
    std::uint8_t key = scan_code & 0x7F;
    return (scan_code & pc::RELEASE_BIT) != 0 || key == pc::scan::LEFT_SHIFT || key == pc::scan::RIGHT_SHIFT ||
           key == pc::scan::CTRL || key == pc::scan::ALT;
}

// The placed code captures p by reference, so the Program must outlive the machine's use of the
// hook.
void place_hook(Program& p, std::uint16_t offset, void (*hook)(Program&, pc::Pc&, pc::Registers&)) {
    machine_of(p).place_code(code_address(resident_of(p).own_psp, offset),
                             [&p, hook](pc::Pc& machine, pc::Registers& regs) { hook(p, machine, regs); });
}

}  // namespace

// Used wherever the old keyboard handler is not called. The scan code is acknowledged at port 61h,
// the original value is written back, and the interrupt is ended at port 20h.
void ack_keyboard(pc::Pc& machine) {
    std::uint8_t control = machine.in(0x61);
    machine.out(0x61, control | KEYBOARD_ACKNOWLEDGE);
    machine.out(0x61, control);
    machine.out(0x20, END_OF_INTERRUPT);
}

void keyboard_hook(Program& p, pc::Pc& machine, pc::Registers& regs) {
    Resident& r = resident_of(p);
    std::uint8_t scan_code = machine.in(0x60);
    // A consumed hot key reaches the old handler only when it can change the shift state; any
    // other is acknowledged and dropped.
    if (match_hot_key(p, scan_code) != 0) {
        if (keeps_shift_state(scan_code)) machine.call_far(r.old_keyboard, regs);
        else ack_keyboard(machine);
        return;
    }
    // A key the Russian layout remaps is replaced by its character, stored with scan code 0, and
    // the original never reaches the old handler.
    if (std::uint8_t c = keyboard::remap_key(p, scan_code); c != 0) {
        ack_keyboard(machine);
        screen::store_key(p, 0, c);
        return;
    }
    machine.call_far(r.old_keyboard, regs);
}

void timer_hook(Program& p, pc::Pc& machine, pc::Registers& regs) {
    Resident& r = resident_of(p);
    machine.call_far(r.old_timer, regs);
    // Scan code 0 tests the shift state alone, so a hot key made only of shift keys fires even
    // when no key event comes.
    match_hot_key(p, 0);
    if (next_phase(phase_of(r), Occasion::timer_tick, moment_of(p, machine)).run_popup) {
        // The interrupt is ended before the pop-up, which runs inside this handler, so the
        // controller can deliver further interrupts, such as the keyboard's, meanwhile.
        machine.out(0x20, END_OF_INTERRUPT);
        r.popup_request = 0;
        activate(p);
    }
    popup::type_pump(p);
}

void idle_hook(Program& p, pc::Pc& machine, pc::Registers& regs) {
    Resident& r = resident_of(p);
    machine.call_far(r.old_idle, regs);
    if (next_phase(phase_of(r), Occasion::dos_idle, moment_of(p, machine)).run_popup) {
        r.popup_request = 0;
        activate(p);
    }
}

// The caller sees AX, CX, DX and the flags of the old handler and keeps its other registers.
void disk_hook(Program& p, pc::Pc& machine, pc::Registers& regs) {
    Resident& r = resident_of(p);
    // The counter rises around the old call, so a timer tick arriving meanwhile sees disk_busy
    // non-zero and waits; nested calls count up further.
    ++r.disk_busy;
    pc::Registers result = regs;
    machine.call_far(r.old_disk, result);
    regs.ax = result.ax;
    regs.cx = result.cx;
    regs.dx = result.dx;
    regs.flags = result.flags;
    --r.disk_busy;
}

void go_resident(Program& p) {
    pc::Pc& machine = machine_of(p);
    Resident& r = resident_of(p);
    // The stack in use now becomes the stack the pop-ups run on later.
    r.resident_stack = machine.process().stack();
    r.old_timer = machine.get_vector(TIMER);
    r.old_idle = machine.get_vector(DOS_IDLE);
    r.old_keyboard = machine.get_vector(KEYBOARD);
    r.old_disk = machine.get_vector(DISK);
    place_hook(p, TIMER_HOOK_OFFSET, timer_hook);
    place_hook(p, KEYBOARD_HOOK_OFFSET, keyboard_hook);
    place_hook(p, IDLE_HOOK_OFFSET, idle_hook);
    place_hook(p, DISK_HOOK_OFFSET, disk_hook);
    place_context_handlers(p);
    machine.set_vector(TIMER, code_address(r.own_psp, TIMER_HOOK_OFFSET));
    machine.set_vector(KEYBOARD, code_address(r.own_psp, KEYBOARD_HOOK_OFFSET));
    machine.set_vector(DOS_IDLE, code_address(r.own_psp, IDLE_HOOK_OFFSET));
    machine.set_vector(DISK, code_address(r.own_psp, DISK_HOOK_OFFSET));
    // The count runs from own_psp up to the stack position plus the margin, rounded down. With
    // own_psp 1000h and the stack at 1110h:0FA0h, (4000 + 50) / 16 = 253 = FDh, and 1110h + FDh -
    // 1000h = 20Dh paragraphs are kept.
    r.resident_paragraphs = static_cast<std::uint16_t>(r.resident_stack.segment +
                                                       (r.resident_stack.offset + STACK_MARGIN) / 16 - r.own_psp);
    // Set only once every vector points at the hooks; until then next_phase refuses to pop up.
    r.hooks_ready = 1;
    machine.keep_resident(0, r.resident_paragraphs);
}

}  // namespace resident
