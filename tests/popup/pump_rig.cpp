// The pump on the rig's timer interrupt, and the dialog's hand-over to it.
#include "pump_rig.h"

#include <algorithm>

#include "popup/capture.h"
#include "popup/type_pump.h"

namespace popup_test {

namespace {
// Far address where the hook's code is placed; vector 08h is pointed there.
constexpr pc::FarPtr TIMER_HOOK{0x2000, 0x0100};
}  // namespace

// The lambda holds `rig` by reference, so the rig must outlive the hook; PumpRig owns both.
void hook_pump_on_timer(rig::Rig& rig) {
    const pc::FarPtr old_timer = rig.pc.get_vector(0x08);
    rig.pc.place_code(TIMER_HOOK, [&rig, old_timer](pc::Pc& machine, pc::Registers& regs) {
        machine.call_far(old_timer, regs);
        popup::type_pump(rig.program);
    });
    rig.pc.set_vector(0x08, TIMER_HOOK);
}

PumpRig::PumpRig() { hook_pump_on_timer(rig); }

// The editor reads after each single tick and is given the running tick count.
void PumpRig::tick(int count) {
    for (int i = 0; i < count; ++i) {
        rig.ticks(1);
        app.take_keys(++ticks_);
    }
}

// Keystrokes typed meanwhile pile up in the keyboard buffer.
void PumpRig::tick_unread(int count) {
    rig.ticks(count);
    ticks_ += count;
}

// Every pump counter is reset before the capture, so nothing from an earlier run carries into the
// erase and typing.
bool PumpRig::capture() {
    popup::WordBuffer word{};
    popup::PunctBuffer punct{};
    std::int16_t start = 0;
    pump.skip_count = 0;
    pump.erase_left = pump.erase_right = pump.erase_pending = pump.type_count = pump.type_index = 0;
    bool found = popup::capture_word(program, word, start, punct);
    if (program.config.auto_mode) ++pump.erase_left;  // the Space typed before the dialog
    return found;
}

// Zero-filling first leaves the text terminated when it is shorter than the buffer.
void PumpRig::accept(const std::string& text) {
    std::fill(pump.result_text.begin(), pump.result_text.end(), '\0');
    std::copy(text.begin(), text.end(), pump.result_text.begin());
    pump.erase_pending = 1;
    pump.type_count = static_cast<std::uint8_t>(text.size());
    if (program.config.text_mode) pump.walk_pending = 1;
}

// The skip grows by the erase-right count plus one, added to what is already pending.
void PumpRig::cancel_in_text_mode() {
    pump.walk_pending = 1;
    pump.skip_count = static_cast<std::uint8_t>(pump.skip_count + pump.erase_right + 1);
    pump.punct_follows = 0;
}

}  // namespace popup_test
