// The events a script key or a typed text becomes: the make and break codes of the
// PC keyboard, in the order a person's fingers send them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "pc/events.h"
#include "pc/scan_codes.h"

namespace script_rig {

// One event for the machine. A character that no key of the keyboard types comes as
// Alt held and let go; its keystroke is stored in the BIOS keyboard buffer as the Alt
// key comes up, as the BIOS does for a code typed on the keypad with Alt held.
struct Step {
    pc::Event event;
    std::optional<pc::KeyCode> stored_keystroke;  // put in the buffer before the event runs
    bool operator==(const Step& other) const {
        return event.kind == other.event.kind && event.scan == other.event.scan &&
               stored_keystroke == other.stored_keystroke;
    }
};

// A key by name ("Enter", "Alt+F1", "a", "é"); modifiers alone ("LShift+Ctrl") are held
// for one timer tick, then let go. Throws std::invalid_argument for an unknown name.
std::vector<Step> key_steps(std::string_view name);

// A key for each character of UTF-8 text, in code page 437. Throws
// std::invalid_argument for malformed UTF-8 or a character outside the code page.
std::vector<Step> type_steps(std::string_view text);

}  // namespace script_rig
