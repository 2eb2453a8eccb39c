// The keys a real terminal sends, decoded: xterm-style sequences for cursor, editing
// and function keys with their modifier forms, ESC before a key for Alt, control
// characters, UTF-8 text, and the kitty keyboard protocol's reports of single key
// presses and releases (modifier keys by themselves among them). And what each
// becomes on the emulated PC: the make and break codes of its keyboard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/key_steps.h"

namespace terminal {

struct TerminalKey {
    enum class Kind {
        key,                // a whole key stroke: modifiers down, key down and up, modifiers up
        text,               // a character no key name stands for (é, ж, €, 😀): in `text`
        press,              // kitty protocol: one key (a modifier among them) went down, or repeats
        release,            // kitty protocol: one key went up
        dropped,            // read and ignored (an unknown sequence, a terminal's report)
        keyboard_protocol,  // the terminal's answer to kitty_keys_query(): it speaks the protocol
    };
    Kind kind = Kind::dropped;
    std::size_t length = 0;  // bytes used
    std::string key_name;    // key, press, release: as pc::parse_key_name reads it
                             // ("Ctrl+F9", "Shift+Tab", "a", "LShift", "Enter")
    char32_t text = 0;       // text
};

// The key at the start of bytes; nothing while bytes could be the start of a longer
// sequence and more may come (a lone ESC is Esc only when no more came).
std::optional<TerminalKey> decode_terminal_key(std::string_view bytes, bool more_may_come);

// Asks the terminal to report keys by the kitty protocol (modifier keys by themselves,
// presses and releases), and the sequence that gives the terminal back its own mode.
// Terminals that do not know the protocol ignore both.
std::string_view kitty_keys_on();
std::string_view kitty_keys_off();
// Asks the terminal for its kitty protocol flags; only a terminal that knows the
// protocol answers (decoded as Kind::keyboard_protocol).
std::string_view kitty_keys_query();

// The character code that shows a Unicode character on the emulated display now;
// nothing when no code does.
using CodeForCharacter = std::function<std::optional<std::uint8_t>(char32_t)>;

// The keyboard events of a decoded key, as a PC keyboard would send them. A character
// without a key comes as Alt pressed and let go with its code stored as the keystroke
// (as the BIOS does for a code typed on the keypad); a character no code shows gives
// nothing.
std::vector<pc::Step> key_steps_of(const TerminalKey& key, const CodeForCharacter& code_for);

}  // namespace terminal
