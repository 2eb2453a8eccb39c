// The keys the window's dialogs and viewers answer, by their whole BIOS keystroke word;
// a key with another code (a keypad key, say) is a key without meaning there.
#pragma once

#include "screen/text_screen.h"

namespace popup {

using screen::KeyCode;

constexpr KeyCode KEY_ESC = 0x011B;
constexpr KeyCode KEY_ENTER = 0x1C0D;
constexpr KeyCode KEY_TAB = 0x0F09;
constexpr KeyCode KEY_SPACE = 0x3920;
constexpr KeyCode KEY_F1 = 0x3B00;
constexpr KeyCode KEY_F2 = 0x3C00;
constexpr KeyCode KEY_F3 = 0x3D00;
constexpr KeyCode KEY_F4 = 0x3E00;
constexpr KeyCode KEY_F5 = 0x3F00;
constexpr KeyCode KEY_F10 = 0x4400;
constexpr KeyCode KEY_UP = 0x4800;
constexpr KeyCode KEY_PGUP = 0x4900;
constexpr KeyCode KEY_DOWN = 0x5000;
constexpr KeyCode KEY_PGDN = 0x5100;
constexpr KeyCode KEY_Y = 0x1559;
constexpr KeyCode KEY_SMALL_Y = 0x1579;

// The digit keys 1 to 5 above the letters choose list lines 0 to 4; -1 for any other key.
constexpr int digit_line(KeyCode key) {
    constexpr KeyCode FIRST = 0x0231;  // 1
    for (int line = 0; line < 5; ++line)
        if (key == FIRST + line * 0x0101) return line;
    return -1;
}
static_assert(digit_line(0x0635) == 4 && digit_line(0x0332) == 1 && digit_line(0x3B00) == -1);

}  // namespace popup
