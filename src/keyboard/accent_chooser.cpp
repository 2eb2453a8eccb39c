// The accent chooser: reads the character before the cursor and hands the typing pump
// its replacement.
#include "keyboard/accent_chooser.h"

#include <algorithm>
#include <optional>

#include "config/config_state.h"
#include "dictionary/dictionary_identity.h"
#include "keyboard/accent_cycles.h"
#include "pc/bios_data.h"
#include "popup/popup_state.h"
#include "program/machine.h"
#include "screen/text_screen.h"
#include "screen/video_cells.h"

namespace keyboard {
namespace {

template <std::size_t N>
std::optional<std::uint8_t> partner(const std::array<AccentPair, N>& cycle, std::uint8_t character) {
    auto pair =
        std::find_if(cycle.begin(), cycle.end(), [character](const AccentPair& c) { return c.character == character; });
    if (pair == cycle.end()) return std::nullopt;
    return pair->next;
}

// The character of the cell before the cursor in screen order; none at the top left.
std::optional<std::uint8_t> character_before_cursor(Program& p) {
    std::int16_t row = 0, col = 0;
    screen::get_cursor(p, row, col, 0);
    if (col > 0) {
        --col;
    } else if (row > 0) {
        --row;
        col = pc::SCREEN_COLUMNS - 1;
    } else {
        return std::nullopt;
    }
    const pc::Pc& machine = machine_of(p);
    return machine.memory.read_byte(screen::video_address(machine, screen::cell_offset(row, col)));
}

// The partner of character in the cycles the language uses; the Croatian ones win under croeng.
std::optional<std::uint8_t> next_in_cycle(dictionary::LanguageId language, std::uint8_t character) {
    if (language == dictionary::LANG_CROENG)
        if (auto croatian = partner(CROATIAN_CYCLE, character)) return croatian;
    return partner(ACCENT_CYCLE, character);
}

// One Backspace over the old character, then the new one, typed as itself (Č of the
// Croatian set is the '^' that marks Enter in a list's text).
void schedule_replacement(popup::Pump& pump, std::uint8_t next) {
    pump.result_text[0] = static_cast<char>(next);
    pump.result_text[1] = '\0';
    pump.enter_marks = 0;
    pump.type_count = 1;
    pump.type_index = 0;
    pump.erase_left = 1;
    pump.erase_right = 0;
    pump.erase_pending = 1;
}

}  // namespace

void accent_chooser(Program& p) {
    auto before = character_before_cursor(p);
    if (!before) return;
    if (auto next = next_in_cycle(config::config_of(p).language_id, *before))
        schedule_replacement(popup::popup_of(p).pump, *next);
}

}  // namespace keyboard
