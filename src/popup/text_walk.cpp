// The text-mode walk over the application's text, one word at a time.
#include "popup/text_walk.h"

#include "config/config_state.h"
#include "dictionary/store_state.h"
#include "pc/bios_data.h"
#include "popup/popup_state.h"
#include "popup/pump_keys.h"
#include "popup/screen_cells.h"
#include "popup/word_letters.h"
#include "program/machine.h"

namespace popup {

namespace {

constexpr std::int16_t WALK_LIMIT = 160;         // Right arrows one walk may send
constexpr std::uint8_t RIGHT_ARROW_DIVIDER = 2;  // one Right arrow every second tick
constexpr std::uint8_t HOTKEY_DIVIDER = 3;       // one simulated hot key at most every third tick
// Left Shift and Ctrl held, every other flag off: what the hot-key matcher takes for popup_key.
constexpr std::uint16_t SIMULATED_HOT_KEY = pc::shift_bits::LEFT_SHIFT | pc::shift_bits::CTRL;

bool popup_open(const Program& p) { return popup_of(p).dialog_busy != 0 || popup_of(p).setup_busy != 0; }

// One Right arrow every second tick while skip_count lasts.
void right_arrow_step(Program& p) {
    Pump& pump = popup_of(p).pump;
    if (--pump.erase_tick != 0) return;
    pump.erase_tick = RIGHT_ARROW_DIVIDER;
    --pump.skip_count;
    send_key(p, RIGHT_KEY);
}

// The walk ran off the application's text: back to dictionary mode.
void end_text_mode(Program& p) {
    config::config_of(p).text_mode = 0;
    config::config_of(p).dict_mode = 1;
    popup_of(p).pump.walk_steps = 0;
    popup_of(p).pump.walk_pending = 0;
}

// Stops on a letter, or sends one Right arrow. A walk that has sent more than
// WALK_LIMIT of them, or whose cursor did not move since its last one, ends text mode.
// Only a Right arrow of this walk counts: a position left by an earlier walk (or the
// start value 0, 0) says nothing about whether the cursor can move now.
void walk_step(Program& p) {
    Pump& pump = popup_of(p).pump;
    screen::get_cursor(p, pump.walk_row, pump.walk_col, 0);
    pump.walk_tick = 0;
    const config::Config& config = config::config_of(p);
    if (is_word_letter(char_at(machine_of(p), pump.walk_row, pump.walk_col), config.cyrillic_set, config.language_id,
                       dictionary::base_forms_on(p))) {
        pump.walk_pending = 0;
        pump.walk_steps = 0;
        return;
    }
    send_key(p, RIGHT_KEY);
    const bool sent_before = pump.walk_steps > 0;
    ++pump.walk_steps;
    const bool stuck = sent_before && pump.walk_row == pump.walk_prev_row && pump.walk_col == pump.walk_prev_col;
    if (pump.walk_steps > WALK_LIMIT || stuck) end_text_mode(p);
    pump.walk_prev_row = pump.walk_row;
    pump.walk_prev_col = pump.walk_col;
}

}  // namespace

bool walk_due(const Program& p) {
    const Pump& pump = popup_of(p).pump;
    const bool replacing = pump.erase_pending != 0 || pump.type_pending != 0;
    return config::config_of(p).text_mode != 0 && pump.walk_pending != 0 && !popup_open(p) && !replacing;
}

void walk(Program& p) {
    Pump& pump = popup_of(p).pump;
    if (pump.skip_count != 0 && pump.punct_follows == 0) {
        right_arrow_step(p);
    } else if (pump.walk_tick != 1) {
        pump.walk_tick = pump.walk_tick == 0 ? 1 : 0;
    } else {
        walk_step(p);
    }
}

void text_mode_idle(Program& p) {
    Pump& pump = popup_of(p).pump;
    if (config::config_of(p).text_mode == 0 || popup_open(p)) return;
    if (pump.skip_count != 0) {
        right_arrow_step(p);
    } else if (pump.walk_armed == 0) {
        pump.walk_pending = 1;
        pump.walk_armed = 1;
    } else if (--pump.hotkey_tick == 0) {
        pump.hotkey_tick = HOTKEY_DIVIDER;
        pump.walk_armed = 0;
        screen::set_shift_state(p, SIMULATED_HOT_KEY);
    }
}

}  // namespace popup
