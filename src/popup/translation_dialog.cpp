// The translation dialog, from the font check to the hand-over to the typing pump.
#include "popup/translation_dialog.h"

#include <algorithm>
#include <cstring>

#include "config/config_state.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "popup/capture.h"
#include "popup/dialog_keys.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/headword_entry.h"
#include "popup/popup_state.h"
#include "popup/result_text.h"
#include "popup/window.h"
#include "program/machine.h"
#include "screen/font_loader.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

// One dialog's own state, from the captured word to the result.
struct Dialog {
    WordBuffer word{};             // the captured word, then the typed word, then the headword
    PunctBuffer trailing_punct{};  // the punctuation between the word and the cursor
    std::int16_t start_col = 0;
    bool automatic = false;  // started by the automatic trigger in automatic mode
    bool found = false;      // a word was captured at the cursor
    bool known = false;      // automatic check: the word is a headword, nothing to do
    bool capital_first = false;
    bool accepted = false;  // the person chose something; otherwise cancelled
    std::size_t result_length = 0;
    std::int16_t cursor_row = 0;
    std::int16_t cursor_col = 0;
};

// Loads the dictionary's font again when the application changed the character
// height since the last dialog, and always for the Russian dictionary in dictionary mode.
void check_font(Program& p) {
    const bool russian = config::config_of(p).language_id == dictionary::LANG_RUSENG;
    std::int16_t height = screen::get_font_height(p);
    if (height == popup_of(p).last_char_height && !(config::config_of(p).dict_mode && russian)) return;
    popup_of(p).last_char_height = height;
    screen::load_font(p, russian ? screen::FONT_CHARACTERS : screen::FONT_ROM,
                      config::config_of(p).files.font_path.data());
}

void save_application_screen(Program& p) {
    screen::set_colours(p);
    screen::save_screen(p);
}

// Abandons whatever an earlier pop-up left the pump: this dialog arms it afresh at its end.
void clear_replacement(Pump& pump) {
    pump.erase_left = pump.erase_right = pump.erase_pending = 0;
    pump.type_count = pump.type_index = pump.type_pending = 0;
}

// From the start of the dialog to the captured word; the cursor is hidden after it.
void capture(Program& p, Dialog& d) {
    Pump& pump = popup_of(p).pump;
    popup_of(p).dialog_busy = 1;
    pump.skip_count = 0;
    check_font(p);
    if (config::config_of(p).text_mode) screen::set_shift_state(p, 0);  // the simulated hot key let go
    std::fill(pump.result_text.begin(), pump.result_text.end(), '\0');
    if (!config::config_of(p).auto_mode) save_application_screen(p);
    screen::get_cursor(p, d.cursor_row, d.cursor_col, 0);
    clear_replacement(pump);
    d.found = capture_word(p, d.word, d.start_col, d.trailing_punct);
    screen::hide_cursor(p);
}

// The automatic check: a headword (in any case) passes. When the dictionary cannot be
// read for the moment the word passes too, rather than opening a window over it.
bool is_known(Program& p, const Dialog& d) {
    if (d.word[0] == '\0') return true;
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return true;
    std::int16_t exact = 0;
    dictionary::find_word(p, dictionary::record_count(p), d.word.data(), exact);
    return exact == 1;
}

void open_window(Program& p, Dialog& d) {
    if (d.automatic) {
        ++popup_of(p).pump.erase_left;  // the Space typed after the word goes too
        if (config::config_of(p).auto_beep) machine_of(p).beep();
    }
    // In automatic mode the screen is saved only now that a window opens over it.
    if (config::config_of(p).auto_mode) save_application_screen(p);
    place_main_window(p, d.cursor_row);
    clear_window(p);
    if (d.automatic) draw_auto_window(p);
    else draw_main_window(p);
    d.capital_first = d.word[0] >= 'A' && d.word[0] <= 'Z';
}

// The browser on the captured word; an automatic dialog's result is the headword.
void choose_for_captured(Program& p, Dialog& d) {
    window_text(p, d.word.data(), WORD_ROW, TEXT_COL);
    d.accepted = choose_headword(p, d.word);
    if (d.accepted && d.automatic) {
        char* result = popup_of(p).pump.result_text.data();
        append_text(result, RESULT_SIZE, d.word.data());
        append_text(result, RESULT_SIZE, d.trailing_punct.data());
        append_text(result, RESULT_SIZE, " ");
    }
    show_headword(p, d.word);
}

// The translation of the chosen headword, cut before a note, with the punctuation
// that followed the word; an empty translation cancels.
void make_result(Program& p, Dialog& d) {
    char* result = popup_of(p).pump.result_text.data();
    if (!d.automatic) {
        if (d.accepted) lookup_word(p, d.word.data(), result);
        cut_at_note(result);
        if (result[0] == '\0') d.accepted = false;
        append_text(result, RESULT_SIZE, d.trailing_punct.data());
    }
    d.result_length = std::strlen(result);
    if (!d.accepted) {
        result[0] = '\0';
        d.result_length = 0;
    }
    clear_list_rows(p);
}

// A pointed word's translation is handed out, and the window says so; Tab types it at
// the application's cursor instead, with nothing erased. True for Tab.
bool hand_out(Program& p, const Dialog& d) {
    if (!d.accepted || d.result_length == 0) return false;
    Popup& popup = popup_of(p);
    popup.handed_out = popup.pump.result_text;
    clear_prompt_row(p);
    window_message(p, MSG_COPIED, PROMPT_ROW, CENTRE_COL);
    return screen::read_key(p) == KEY_TAB;
}

// Puts the application's screen and cursor back and arms the pump.
void hand_over(Program& p, const Dialog& d) {
    Pump& pump = popup_of(p).pump;
    if (popup_of(p).pointed) {
        popup_of(p).pointed = 0;
        bool typed = hand_out(p, d);
        screen::restore_screen(p);
        screen::set_cursor(p, d.cursor_row, d.cursor_col, 0);
        pump.erase_pending = typed ? 1 : 0;  // with nothing to erase: typing at once
        pump.type_count = typed ? static_cast<std::uint8_t>(d.result_length) : 0;
        pump.enter_marks = config::config_of(p).language_id != dictionary::LANG_CROENG;
        popup_of(p).dialog_busy = 0;
        return;
    }
    if (config::config_of(p).text_mode && d.capital_first && d.result_length != 0)
        capitalise_first(pump.result_text.data());
    if (!(config::config_of(p).auto_mode && d.known)) screen::restore_screen(p);
    screen::set_cursor(p, d.cursor_row, d.cursor_col, 0);
    popup_of(p).auto_request = 0;
    // Only a replacement is typed: a word typed by hand is looked up and shown, but
    // leaves nothing for the pump, which would otherwise hold text mode's walk up.
    const bool replace = d.accepted && d.found && d.result_length != 0;
    if (replace) pump.erase_pending = 1;
    pump.type_count = replace ? static_cast<std::uint8_t>(d.result_length) : 0;
    // The Croatian set shows Č where other lists' text marks an Enter.
    pump.enter_marks = config::config_of(p).language_id != dictionary::LANG_CROENG;
    if (config::config_of(p).text_mode) {
        pump.walk_pending = 1;
        if (!d.accepted) {
            pump.skip_count = static_cast<std::uint8_t>(pump.skip_count + pump.erase_right + 1);
            pump.punct_follows = 0;
        }
    }
    popup_of(p).dialog_busy = 0;
}

}  // namespace

void translation_dialog(Program& p) {
    Dialog d;
    d.automatic = config::config_of(p).auto_mode && popup_of(p).auto_request;
    capture(p, d);
    if (d.automatic) d.known = is_known(p, d);
    if (d.known) {
        d.found = false;
    } else {
        open_window(p, d);
        if (d.found) choose_for_captured(p, d);
        else d.accepted = enter_headword(p, d.word);
        make_result(p, d);
    }
    hand_over(p, d);
}

}  // namespace popup
