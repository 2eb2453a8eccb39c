// The working modes on the setup screen: which flags each of the keys 1 to 4
// switches, and the ON/OFF marker each switched flag gets on its line.
#include <array>
#include <cstdint>
#include <span>

#include "config/config_state.h"
#include "popup/popup_state.h"
#include "popup/setup_layout.h"
#include "popup/setup_session.h"
#include "popup/window.h"

namespace popup {
namespace {

enum class Mode { dict, automatic, beep, text };

// The line of each mode: its row and the messages that say it is on or off.
struct ModeLine {
    std::int16_t row;
    std::int16_t on_message;
    std::int16_t off_message;
};

// clang-format off
constexpr std::array<ModeLine, 4> MODE_LINES = {{
    //  row            on  off
    {DICT_MODE_ROW,  28, 29},  // Mode::dict
    {AUTO_MODE_ROW,  30, 31},  // Mode::automatic
    {BEEP_ROW,       32, 33},  // Mode::beep
    {TEXT_MODE_ROW,  34, 35},  // Mode::text
}};
// clang-format on

const ModeLine& line_of(Mode mode) { return MODE_LINES[static_cast<std::size_t>(mode)]; }

std::uint8_t& flag_of(Program& p, Mode mode) {
    config::Config& c = config::config_of(p);
    switch (mode) {
        case Mode::dict: return c.dict_mode;
        case Mode::automatic: return c.auto_mode;
        case Mode::beep: return c.auto_beep;
        case Mode::text: break;
    }
    return c.text_mode;
}

struct FlagChange {
    Mode mode;
    bool on;
};

using enum Mode;
constexpr FlagChange DICT_ON[] = {{dict, true}, {automatic, false}, {beep, false}, {text, false}};
constexpr FlagChange DICT_OFF[] = {{dict, false}};
constexpr FlagChange AUTO_ON[] = {{automatic, true}, {beep, true}, {dict, false}, {text, false}};
constexpr FlagChange AUTO_OFF[] = {{automatic, false}, {beep, false}};
constexpr FlagChange BEEP_ON[] = {{beep, true}};
constexpr FlagChange BEEP_OFF[] = {{beep, false}};
constexpr FlagChange TEXT_ON[] = {{text, true}, {dict, false}, {automatic, false}, {beep, false}};
constexpr FlagChange TEXT_OFF[] = {{text, false}};

// What each key switches, in the order the markers are written. At most one of the
// dictionary, automatic and text modes is on, and the beep only with the automatic mode.
struct ModeKey {
    KeyCode key;
    Mode mode;                             // the mode the key is for
    std::span<const FlagChange> when_off;  // the changes when that mode is off
    std::span<const FlagChange> when_on;   // and when it is on
};

// clang-format off
constexpr ModeKey MODE_KEYS[] = {
    //  key    mode        mode off   mode on
    {KEY_1, dict,       DICT_ON,   DICT_OFF},
    {KEY_2, automatic,  AUTO_ON,   AUTO_OFF},
    {KEY_3, beep,       BEEP_ON,   BEEP_OFF},
    {KEY_4, text,       TEXT_ON,   TEXT_OFF},
};
// clang-format on

// Sets a flag and writes its marker, even when the flag had that value already. The
// text mode's walk starts with the mode and stops with it.
void apply(Program& p, FlagChange change) {
    flag_of(p, change.mode) = change.on ? 1 : 0;
    if (change.mode == text) {
        Pump& pump = popup_of(p).pump;
        pump.walk_pending = change.on ? 1 : 0;
        if (!change.on) pump.walk_steps = 0;
    }
    window_message(p, change.on ? MSG_MARKER_ON : MSG_MARKER_OFF, line_of(change.mode).row, MARKER_COL);
}

}  // namespace

void show_mode_lines(Program& p) {
    for (Mode mode : {dict, automatic, beep, text}) {
        const ModeLine& line = line_of(mode);
        window_message(p, flag_of(p, mode) ? line.on_message : line.off_message, line.row, SETUP_TEXT_COL);
    }
}

void switch_mode(Program& p, KeyCode key) {
    for (const ModeKey& rule : MODE_KEYS) {
        if (rule.key != key) continue;
        // The beep goes with the automatic mode only.
        if (rule.mode == beep && !config::config_of(p).auto_mode) return;
        for (FlagChange change : flag_of(p, rule.mode) ? rule.when_on : rule.when_off) apply(p, change);
        return;
    }
}

}  // namespace popup
