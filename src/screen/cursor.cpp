// The hardware cursor, through the BIOS video functions 02h and 03h.
#include "pc/bios_calls.h"
#include "program/machine.h"
#include "screen/text_screen.h"

namespace screen {

namespace {
// A position outside the 25-row screen, where the hardware cursor does not show.
constexpr std::int16_t HIDDEN_ROW = 80;
constexpr std::int16_t HIDDEN_COL = 25;
}  // namespace

// Stores the cursor position of the display page: INT 10h function 03h.
void get_cursor(Program& p, std::int16_t& row, std::int16_t& col, std::int16_t page) {
    auto position = pc::bios::get_cursor(machine_of(p), page);
    row = static_cast<std::int16_t>(position.row);
    col = static_cast<std::int16_t>(position.col);
}

// Moves the cursor of the display page: INT 10h function 02h.
void set_cursor(Program& p, std::int16_t row, std::int16_t col, std::int16_t page) {
    pc::bios::set_cursor(machine_of(p), row, col, page);
}

// Moves the cursor of page 0 off the screen.
void hide_cursor(Program& p) { set_cursor(p, HIDDEN_ROW, HIDDEN_COL, 0); }

}  // namespace screen
