// Keystrokes read, dropped and stored through the BIOS keyboard functions, and the
// keyboard flags word of the BIOS data area.
#include "pc/bios_calls.h"
#include "pc/bios_data.h"
#include "program/machine.h"
#include "screen/text_screen.h"

namespace screen {

// Waits for a keystroke and returns it: INT 16h function 00h.
KeyCode read_key(Program& p) { return pc::bios::read_key(machine_of(p)); }

// Drops every waiting keystroke: INT 16h function 01h to test, 00h to remove.
void flush_keys(Program& p) {
    while (pc::bios::peek_key(machine_of(p))) pc::bios::read_key(machine_of(p));
}

// Puts a keystroke at the end of the BIOS keyboard buffer (INT 16h function 05h);
// a full buffer drops it.
void store_key(Program& p, std::uint8_t scan, std::uint8_t ch) { pc::bios::store_key(machine_of(p), scan, ch); }

// Writes the keyboard flags word at 0040:0017.
void set_shift_state(Program& p, std::uint16_t value) {
    machine_of(p).memory.write_word(pc::BDA_KEYBOARD_FLAGS, value);
}

}  // namespace screen
