// A decoded key before it is named: its kind, the modifiers the terminal reported
// with it and the name of the key alone. Shared by the decoders of the terminal's
// bytes, escape sequences and kitty reports.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "terminal/terminal_input.h"

namespace terminal {

// The modifier bits of xterm's and kitty's modifier parameter, less one.
namespace modifier {
constexpr unsigned SHIFT = 1;
constexpr unsigned ALT = 2;
constexpr unsigned CTRL = 4;
constexpr unsigned KNOWN = SHIFT | ALT | CTRL;  // the PC has no Super, Hyper or Meta
}  // namespace modifier

struct KeyStroke {
    TerminalKey::Kind kind = TerminalKey::Kind::dropped;
    std::size_t length = 0;
    unsigned modifiers = 0;  // a whole key stroke's modifiers
    std::string key;         // the key alone ("F9", "a", "A", "LShift")
    char32_t text = 0;

    static KeyStroke dropped(std::size_t length) { return {TerminalKey::Kind::dropped, length, 0, {}, 0}; }
    static KeyStroke stroke(std::size_t length, std::string key, unsigned modifiers = 0) {
        return {TerminalKey::Kind::key, length, modifiers, std::move(key), 0};
    }
};

// The modifier bits of a modifier parameter (1 + bits; 0 or absent counts as 1).
unsigned modifiers_of_parameter(unsigned parameter);

// The name pc::parse_key_name reads: modifiers in the order Shift, Ctrl, Alt, then the key.
TerminalKey named(const KeyStroke& stroke);

// The name of the key that types a printable ASCII character without Shift ("a" for
// 'A', "1" for '!', "Space"); nothing for other characters.
std::optional<std::string> unshifted_key_name(char32_t ch);

// Whether a printable ASCII character needs Shift on a US keyboard.
bool needs_shift(char32_t ch);

}  // namespace terminal
