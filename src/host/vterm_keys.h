// PC keystrokes typed into a libvterm terminal: the terminal sends the bytes that
// stand for them, in the modes the program set (application cursor keys, newline mode).
#pragma once

#include <vterm.h>

#include "pc/scan_codes.h"

namespace host {

// Types the keystroke: the BIOS KeyCode and the Unicode character of its character
// code on the display (0 for none). Does nothing for a keystroke a terminal has no
// bytes for.
void type_key(VTerm* terminal, pc::KeyCode key, char32_t character);

}  // namespace host
