// The keystrokes the typing pump stores in the BIOS keyboard buffer for the
// application, as (scan code, character) pairs; INT 16h function 05h drops a
// keystroke that finds the buffer full.
#pragma once

#include <cstdint>

#include "screen/text_screen.h"

namespace popup {

struct Keystroke {
    std::uint8_t scan;
    std::uint8_t ch;
};

constexpr Keystroke DEL_KEY{0x53, 0x00};
constexpr Keystroke BACKSPACE_KEY{0x0E, 0x08};
constexpr Keystroke RIGHT_KEY{0x4D, 0x00};
constexpr Keystroke ENTER_KEY{0x1C, 0x0D};

inline void send_key(Program& p, Keystroke key) { screen::store_key(p, key.scan, key.ch); }

// Any other character goes with scan code 0, as a keystroke typed through Alt and the keypad.
inline void send_char(Program& p, std::uint8_t ch) { screen::store_key(p, 0, ch); }

}  // namespace popup
