// The events a key or a typed character becomes: the make and break codes of the PC
// keyboard, in the order a person's fingers send them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/events.h"
#include "pc/key_names.h"
#include "pc/scan_codes.h"

namespace pc {

// One event for the machine. A character that no key of the keyboard types comes as
// Alt held and let go; its keystroke is stored in the BIOS keyboard buffer as the Alt
// key comes up, as the BIOS does for a code typed on the keypad with Alt held.
struct Step {
    Event event;
    std::optional<KeyCode> stored_keystroke;  // put in the buffer before the event runs
    bool operator==(const Step& other) const {
        return event.kind == other.event.kind && event.scan == other.event.scan &&
               stored_keystroke == other.stored_keystroke;
    }
};

// A key with its modifiers: modifiers down, key down, key up, modifiers up. Modifiers
// alone ("LShift+Ctrl") are held for one timer tick, then let go.
std::vector<Step> key_press_steps(const KeyPress& press);

// The character of a display code: its key on a US keyboard for printable ASCII,
// else Alt with the code stored as the keystroke.
std::vector<Step> character_steps(std::uint8_t code);
// A code typed with Alt, whatever key its ASCII character has: its keystroke carries
// no scan code, so it stands for the character the display shows for the code.
std::vector<Step> alt_typed_steps(std::uint8_t code);

}  // namespace pc
