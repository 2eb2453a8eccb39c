// Keys by name ("Alt+F1", "Enter", "a") and by the character they type, turned
// into the make and break codes a PC keyboard sends for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/events.h"

namespace pc {

struct KeyPress {
    std::vector<std::uint8_t> modifiers;  // make codes of the shift keys held
    std::uint8_t scan = 0;                // make code of the key; 0 for shift keys alone
};

// Names: Esc Enter Backspace Tab Space F1..F12 Up Down Left Right PgUp PgDn Home End
// Ins Del Shift LShift RShift Ctrl Alt CapsLock NumLock ScrollLock, or one character;
// joined with '+' to modifiers ("Ctrl+Shift+F2", "Shift+a"). A modifier alone is
// pressed and released by itself.
std::optional<KeyPress> parse_key_name(std::string_view name);

// The key that types a printable ASCII character on a US keyboard.
std::optional<KeyPress> key_for_char(char c);

// Modifiers down, key down, key up, modifiers up.
std::vector<Event> press_events(const KeyPress& press);

}  // namespace pc
