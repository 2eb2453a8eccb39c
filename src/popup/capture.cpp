// The word at the cursor, read from display memory.
#include "popup/capture.h"

#include "config/config_state.h"
#include "dictionary/store_state.h"
#include "popup/popup_state.h"
#include "popup/screen_cells.h"
#include "popup/word_letters.h"
#include "program/machine.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {

namespace {

constexpr std::int16_t LAST_COLUMN = pc::SCREEN_COLUMNS - 1;
constexpr std::int16_t LAST_ROW = pc::SCREEN_ROWS - 1;

// A cell of the cursor's row that moves left one column at a time; each move left
// lengthens the erase to the left by one keystroke.
struct Position {
    Program& p;
    const std::int16_t row;
    std::int16_t col;

    std::uint8_t cell() const { return char_at(machine_of(p), row, col); }
    bool on_letter() const {
        const config::Config& config = config::config_of(p);
        return is_word_letter(cell(), config.cyrillic_set, config.language_id, dictionary::base_forms_on(p));
    }
    void move_left() {
        --col;
        ++popup_of(p).pump.erase_left;
    }
};

// Whether the cell after the copied letters, in screen order, holds punctuation;
// after column 79 that is the first cell of the next row, and the last row has none.
bool punct_after(const Program& p, std::int16_t row, std::int16_t col) {
    if (col > LAST_COLUMN) {
        if (row >= LAST_ROW) return false;
        ++row;
        col = 0;
    }
    return is_ascii_punct(char_at(machine_of(p), row, col));
}

// Copies the letters from the word's first cell rightwards, at most WORD_MAX of them
// and never past column 79; returns the word's length.
int copy_word(Position& at, WordBuffer& word) {
    int length = 0;
    for (int k = 1; k <= dictionary::WORD_MAX && at.col - 1 < LAST_COLUMN && at.on_letter(); ++k) {
        word[static_cast<std::size_t>(length++)] = static_cast<char>(at.cell());
        ++at.col;
    }
    word[static_cast<std::size_t>(length)] = '\0';
    return length;
}

}  // namespace

bool capture_word(Program& p, WordBuffer& word, std::int16_t& start_col, PunctBuffer& punct) {
    Pump& pump = popup_of(p).pump;
    const bool auto_mode = config::config_of(p).auto_mode != 0;
    std::uint8_t steps = 0;
    std::int16_t back = 0;
    --pump.erase_left;  // from 0 to 255: erase_left ends one below the moves left

    std::int16_t row = 0, col = 0;
    screen::get_cursor(p, row, col, 0);
    if (auto_mode && col > 0) --col;  // the Space just typed stands under the cursor's left
    const std::int16_t first_col = col;
    Position at{p, row, col};

    if (!at.on_letter() && at.col > 0) {
        at.move_left();
        back = 1;
    }
    if (!at.on_letter() && is_ascii_punct(at.cell())) {
        punct[0] = static_cast<char>(at.cell());
        punct[1] = '\0';
        at.move_left();
        ++steps;
    }
    while (at.col >= 0 && steps <= dictionary::WORD_MAX && at.on_letter()) {
        at.move_left();
        ++steps;
    }
    if (steps > 0) back = static_cast<std::int16_t>(steps + back - 1);
    start_col = static_cast<std::int16_t>(first_col - back);

    ++at.col;  // onto the word's first letter
    int length = 0;
    if (steps >= 1) {
        length = copy_word(at, word);
        if (punct_after(p, row, at.col)) {
            pump.punct_follows = 1;
            pump.skip_count = 1;
        }
    }

    if (auto_mode) {
        pump.erase_right = 0;
    } else {
        pump.erase_right = punct[0] != '\0' ? 0 : static_cast<std::uint8_t>(length - pump.erase_left);
        screen::fill_attr(p, screen::screen_of(p).bar_attr, row, start_col, row,
                          static_cast<std::int16_t>(start_col + length - 1));
    }
    return steps >= 1;
}

}  // namespace popup
