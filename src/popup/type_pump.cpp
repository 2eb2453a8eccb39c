// The typing pump: erase the old word, type the new text, keep text mode going.
#include "popup/type_pump.h"

#include "config/config_state.h"
#include "popup/popup_state.h"
#include "popup/pump_keys.h"
#include "popup/text_walk.h"

namespace popup {

namespace {

constexpr std::uint8_t ENTER_MARK = '^';             // in result_text: send Enter here
constexpr std::uint8_t ERASE_DIVIDER = 2;            // an erase keystroke every second tick
constexpr std::uint8_t TEXT_MODE_ERASE_DIVIDER = 3;  // every third tick in text mode
constexpr std::uint8_t TYPE_DIVIDER = 1;             // typing on every tick
constexpr std::uint8_t TEXT_MODE_TYPE_DIVIDER = 2;   // every second tick in text mode
constexpr std::uint8_t AFTER_ENTER_PAUSE = 6;        // ticks to wait after an Enter

bool in_text_mode(const Program& p) { return config::config_of(p).text_mode != 0; }

// The character of result_text at type_index; 0 past the buffer's end.
std::uint8_t next_char(const Pump& pump) {
    return pump.type_index < RESULT_SIZE ? static_cast<std::uint8_t>(pump.result_text[pump.type_index]) : 0;
}

// Whether the next character stands for Enter rather than for itself.
bool enter_next(const Pump& pump) { return pump.enter_marks != 0 && next_char(pump) == ENTER_MARK; }

// Sends one keystroke of an erase when its divider runs out.
void erase_one(Program& p, std::uint8_t& counter, Keystroke key) {
    Pump& pump = popup_of(p).pump;
    if (--pump.erase_tick != 0) return;
    pump.erase_tick = in_text_mode(p) ? TEXT_MODE_ERASE_DIVIDER : ERASE_DIVIDER;
    --counter;
    send_key(p, key);
}

// The Dels to the word's right end first, then the Backspaces to its left end; typing
// starts once both are sent. An erase armed with nothing to send waits for the next
// pop-up to clear it.
void erase(Program& p) {
    Pump& pump = popup_of(p).pump;
    if (pump.erase_right != 0) {
        erase_one(p, pump.erase_right, DEL_KEY);
    } else if (pump.erase_left != 0) {
        erase_one(p, pump.erase_left, BACKSPACE_KEY);
    } else {
        return;
    }
    if (pump.erase_right == 0 && pump.erase_left == 0) {
        pump.type_pending = 1;
        pump.erase_pending = 0;
    }
}

// Sends the next character of result_text, or Enter for an ENTER_MARK of a list's
// text followed by a pause; outside text mode a second character goes in the same tick.
void type(Program& p) {
    Pump& pump = popup_of(p).pump;
    const bool text_mode = in_text_mode(p);
    if (pump.type_pending == 0) return;
    if (--pump.type_tick != 0) return;
    pump.type_tick = text_mode ? TEXT_MODE_TYPE_DIVIDER : TYPE_DIVIDER;
    --pump.type_count;
    if (enter_next(pump)) {
        ++pump.type_index;
        send_key(p, ENTER_KEY);
        pump.type_tick = AFTER_ENTER_PAUSE;
    } else {
        send_char(p, next_char(pump));
        ++pump.type_index;
    }
    if (!text_mode && pump.type_count != 0 && !enter_next(pump)) {
        send_char(p, next_char(pump));
        --pump.type_count;
        ++pump.type_index;
    }
    if (pump.type_count == 0) {
        pump.type_pending = 0;
        if (text_mode) {
            pump.skip_count = pump.punct_follows == 1 ? 2 : 1;  // past the punctuation too
            pump.punct_follows = 0;
        }
    }
}

// Nothing to type: the next typing starts at the text's beginning, and typing that a
// pop-up abandoned (it cleared type_count) is over.
void idle(Program& p) {
    popup_of(p).pump.type_index = 0;
    popup_of(p).pump.type_pending = 0;
    text_mode_idle(p);
}

}  // namespace

void type_pump(Program& p) {
    const Pump& pump = popup_of(p).pump;
    if (walk_due(p)) {
        walk(p);
    } else if (pump.erase_pending != 0) {
        erase(p);
    } else if (pump.type_count != 0) {
        type(p);
    } else {
        idle(p);
    }
}

bool pump_idle(const Program& p) {
    const Pump& pump = popup_of(p).pump;
    const bool erasing = pump.erase_pending != 0 && (pump.erase_left != 0 || pump.erase_right != 0);
    const bool typing = pump.type_pending != 0 && pump.type_count != 0;
    const bool walking = in_text_mode(p) && (pump.skip_count != 0 || pump.walk_pending != 0);
    return !erasing && !typing && !walking;
}

}  // namespace popup
