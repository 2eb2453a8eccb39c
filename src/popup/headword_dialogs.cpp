// The look-up of a chosen headword, and the correction and deletion of a headword
// from the index browser.
#include <cstring>

#include "dictionary/dictionary_files.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/line_editor.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

// The last window column of the headword's row that is repainted with text_attr before the new
// text is typed over it.
constexpr std::int16_t LINE_LAST_COL = 78;
constexpr std::int16_t WORD_WIDTH = dictionary::WORD_MAX;

// Asks the confirming key on the prompt row.
KeyCode ask(Program& p, std::int16_t message) {
    // The prompt row is cleared first so the question does not share row 9 with an earlier, longer
    // message.
    clear_prompt_row(p);
    window_message(p, message, PROMPT_ROW, CENTRE_COL);
    return screen::read_key(p);
}

}  // namespace

// Any result other than busy or list_full, success included, becomes done.
StoreReply reply_of(dictionary::ChangeResult result) {
    switch (result) {
        case dictionary::ChangeResult::busy: return StoreReply::busy;
        case dictionary::ChangeResult::list_full: return StoreReply::list_full;
        default: return StoreReply::done;
    }
}

void lookup_word(Program& p, const char* word, char* result) {
    char text[dictionary::WORD_SIZE] = {};
    std::strncpy(text, word, dictionary::WORD_MAX);
    // Trailing spaces are cut, so "house   " is looked up as "house".
    text[dictionary::trimmed_length(text)] = 0;
    // The result is emptied before anything else, so the blank, absent and busy paths all hand
    // back an empty text.
    result[0] = 0;
    if (text[0] == 0) return;
    WordRef ref;
    switch (dictionary::find_word_ref(p, text, ref)) {
        case dictionary::Lookup::found: {
            Text chosen = popup::pick_translation(p, ref, text);
            // result must hold chosen.size() bytes.
            std::memcpy(result, chosen.data(), chosen.size());
            return;
        }
        // An unknown word opens the addition; its reply is shown and waited on, and result stays
        // empty.
        case dictionary::Lookup::absent: show_reply_and_wait(p, popup::add_word(p, text, nullptr)); return;
        case dictionary::Lookup::busy: show_reply_and_wait(p, StoreReply::busy); return;
    }
}

StoreReply edit_word(Program& p, std::int16_t row, const WordRef& word) {
    StoreReply reply = StoreReply::done;
    // Only F10 goes on. Any other key leaves the dictionary alone and the reply stays done.
    if (ask(p, MSG_CONFIRM) == KEY_F10) {
        clear_prompt_row(p);
        window_message(p, MSG_CORRECT_WORD, PROMPT_ROW, CENTRE_COL);
        window_attr(p, screen::screen_of(p).text_attr, row, TEXT_COL, row, LINE_LAST_COL);
        char text[dictionary::WORD_SIZE] = {};
        // edit_line takes screen coordinates, so the window-relative row and TEXT_COL are offset
        // by the window's origin.
        std::int16_t left = screen::edit_line(p, text, screen::screen_of(p).text_attr,
                                              static_cast<std::int16_t>(popup_of(p).win_row + row),
                                              static_cast<std::int16_t>(popup_of(p).win_col + TEXT_COL), WORD_WIDTH);
        text[dictionary::trimmed_length(text)] = 0;
        // Only Enter with a non-blank text writes. Esc or a blank text returns done without a
        // change.
        if (left == screen::EDIT_ENTER && text[0] != 0) reply = reply_of(dictionary::edit_word(p, word, text));
    }
    // Runs on every path, so neither the question nor the correction prompt stays on row 9.
    clear_prompt_row(p);
    return reply;
}

StoreReply delete_word(Program& p, const WordRef& word) {
    StoreReply reply = StoreReply::done;
    KeyCode key = ask(p, MSG_DELETE_QUESTION);
    clear_prompt_row(p);
    // Both the capital and the small Y keystroke confirm. Every other key cancels, and the
    // question is already gone from the row.
    if (key == KEY_Y || key == KEY_SMALL_Y) {
        window_message(p, MSG_UPDATING, PROMPT_ROW, CENTRE_COL);
        reply = reply_of(dictionary::delete_word(p, word));
    }
    // Removes the updating notice once the store has answered.
    clear_prompt_row(p);
    return reply;
}

}  // namespace popup
