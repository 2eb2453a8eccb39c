// Finding the headword: the browser on a word captured or typed.
#include "popup/headword_entry.h"

#include <algorithm>

#include "config/dictionary_selection.h"
#include "popup/dialog_keys.h"
#include "popup/dialog_messages.h"
#include "popup/index_browser.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/line_editor.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

constexpr std::int16_t MSG_TYPE_WORD = 6;
constexpr char ELEVEN_BLANKS[] = "           ";
constexpr char FOURTEEN_BLANKS[] = "              ";
constexpr std::int16_t LABEL_COL = 28;      // the row 11 text the browser leaves behind
constexpr std::int16_t HINT_TAIL_COL = 25;  // the row 12 text the browser leaves behind

}  // namespace

// Clears what the browser left: the list rows and 14 columns of row 12 from column 25.
void show_headword(Program& p, const WordBuffer& word) {
    window_text(p, word.data(), WORD_ROW, TEXT_COL);
    clear_list_rows(p);
    window_text(p, FOURTEEN_BLANKS, LOWER_HINT_ROW, HINT_TAIL_COL);
}

bool choose_headword(Program& p, WordBuffer& word) {
    dictionary::Text chosen = browse_index(p, word.data());
    std::copy(chosen.begin(), chosen.end(), word.begin());
    // Forces a terminator even when the chosen text fills the whole buffer.
    word.back() = '\0';
    return word[0] != '\0';
}

bool enter_headword(Program& p, WordBuffer& word) {
    for (;;) {
        // The prompt is written again on every pass, because it is cleared after each edit and
        // after a viewer returns.
        window_message(p, MSG_TYPE_WORD, PROMPT_ROW, CENTRE_COL);
        std::int16_t key =
            screen::edit_line(p, word.data(), screen::screen_of(p).text_attr, popup_of(p).win_row + WORD_ROW,
                              popup_of(p).win_col + TEXT_COL, dictionary::WORD_MAX);
        config::trim_blanks(word.data());
        clear_prompt_row(p);
        // F1 and F2 show a viewer and then loop back to the prompt, with the typed word kept.
        if (key == screen::EDIT_F1) {
            show_viewer(p, KEY_F1);
        } else if (key == screen::EDIT_F2) {
            show_viewer(p, KEY_F2);
        } else if (key == screen::EDIT_ESC) {
            return false;
        } else {
            bool chosen = choose_headword(p, word);
            show_headword(p, word);
            // Row 11's leftover label is blanked whether or not a headword was chosen.
            window_text(p, ELEVEN_BLANKS, UPPER_HINT_ROW, LABEL_COL);
            return chosen;
        }
    }
}

}  // namespace popup
