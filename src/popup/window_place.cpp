// Where the pop-up window goes: clear of the cursor row, across the full width.
#include "popup/window.h"

#include "pc/bios_data.h"
#include "popup/popup_state.h"

namespace popup {
namespace {

constexpr std::int16_t LAST_TOP_CURSOR_ROW = 11;  // cursor rows 0 to 11 put the window below

// The window's top row: flush with the bottom of the screen when the cursor is in the
// upper rows, else at the top.
void place_window(Program& p, std::int16_t cursor_row, std::int16_t window_rows) {
    popup_of(p).win_row =
        cursor_row <= LAST_TOP_CURSOR_ROW ? static_cast<std::int16_t>(pc::SCREEN_ROWS - window_rows) : 0;
    popup_of(p).win_col = 0;
}

}  // namespace

void place_main_window(Program& p, std::int16_t cursor_row) { place_window(p, cursor_row, WINDOW_ROWS); }

void place_setup_window(Program& p, std::int16_t cursor_row) { place_window(p, cursor_row, SETUP_ROWS); }

}  // namespace popup
