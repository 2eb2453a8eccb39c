// Keys and characters to the make and break codes of the PC keyboard.
#include "pc/key_steps.h"

namespace pc {
namespace {

bool is_modifier(std::uint8_t scan_code) {
    return scan_code == scan::LEFT_SHIFT || scan_code == scan::RIGHT_SHIFT || scan_code == scan::CTRL ||
           scan_code == scan::ALT;
}

// The release is the make code with bit 7 set, e.g. Alt 38h becomes B8h.
std::uint8_t break_code(std::uint8_t scan_code) { return static_cast<std::uint8_t>(scan_code | RELEASE_BIT); }

// Plain events become steps that store no keystroke.
std::vector<Step> as_steps(const std::vector<Event>& events) {
    std::vector<Step> steps;
    for (const Event& e : events) steps.push_back({e, std::nullopt});
    return steps;
}

// Every modifier down, one tick, every modifier up in the reverse order.
std::vector<Step> held_for_a_tick(const KeyPress& chord) {
    std::vector<std::uint8_t> keys = chord.modifiers;
    // The chord's own key is itself a modifier here and is held with the others. "LShift+Ctrl"
    // gives 2Ah, 1Dh, a tick, then 9Dh and AAh.
    keys.push_back(chord.scan);
    std::vector<Step> steps;
    for (std::uint8_t k : keys) steps.push_back({Event::key(k), std::nullopt});
    steps.push_back({Event::tick(), std::nullopt});
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) steps.push_back({Event::key(break_code(*k)), std::nullopt});
    return steps;
}

}  // namespace

std::vector<Step> alt_typed_steps(std::uint8_t code) {
    // The keystroke rides on the Alt release, so it is in the buffer before INT 09h handles the
    // break. KeyCode{code} puts the code in the low byte and leaves the scan byte 0.
    return {{Event::key(scan::ALT), std::nullopt}, {Event::key(break_code(scan::ALT)), KeyCode{code}}};
}

std::vector<Step> key_press_steps(const KeyPress& press) {
    // A key that is itself a modifier is held over a timer tick rather than pressed and released
    // back to back.
    if (is_modifier(press.scan)) return held_for_a_tick(press);
    return as_steps(press_events(press));
}

std::vector<Step> character_steps(std::uint8_t code) {
    // Codes 80h and up, and ASCII codes no key types, go through Alt.
    if (code < 0x80) {
        if (auto press = key_for_char(static_cast<char>(code))) return as_steps(press_events(*press));
    }
    return alt_typed_steps(code);
}

}  // namespace pc
