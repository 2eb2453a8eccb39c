// The setup screen: the window drawn over the application, the loop over its keys,
// and leaving it with the settings written and the application's screen back.
#include "popup/setup_screen.h"

#include <cstring>

#include "config/config_state.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_identity.h"
#include "popup/dialog_messages.h"
#include "popup/popup_state.h"
#include "popup/setup_layout.h"
#include "popup/setup_session.h"
#include "popup/window.h"
#include "screen/font_loader.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

// A frame of style 2 from the window's top edge down to this window row.
void setup_frame_to_row(Program& p, std::int16_t bottom) {
    const Popup& w = popup_of(p);
    screen::draw_box(p, w.win_row, w.win_col, static_cast<std::int16_t>(w.win_row + bottom),
                     static_cast<std::int16_t>(w.win_col + SETUP_LAST_COL), screen::BOX_DOUBLE_HORIZONTAL);
}

// Three frames, smallest first: the bottom edges of the first two stay as the rules
// of rows 11 and 13.
void draw_setup_frames(Program& p) {
    setup_frame_to_row(p, UPPER_RULE_ROW);
    window_message(p, MSG_SETUP_RULE, UPPER_RULE_ROW, SETUP_CENTRE_COL);
    setup_frame_to_row(p, LOWER_RULE_ROW);
    setup_frame_to_row(p, SETUP_LAST_ROW);
}

// The active dictionary's list entry, blank-padded, becomes its name and title.
void show_active_dictionary(Program& p, SetupSession& s) {
    config::Config& c = config::config_of(p);
    if (c.dict_number >= 0) config::read_list_entry(p, c.dict_number, s.name);
    else std::memcpy(s.name.data(), c.dict_name.data(), c.dict_name.size());
    window_message(p, MSG_ACTIVE_DICTIONARY, DICTIONARY_ROW, SETUP_TEXT_COL);
    std::memcpy(c.dict_name.data(), s.name.data(), c.dict_name.size());
    show_dict_name(p, TITLE_IN_SETUP);
}

void open_screen(Program& p, SetupSession& s) {
    config::Config& c = config::config_of(p);
    popup_of(p).setup_busy = 1;
    screen::set_shift_state(p, 0);
    load_dictionary_font(p);
    popup_of(p).last_char_height = screen::get_font_height(p);

    screen::get_cursor(p, s.cursor_row, s.cursor_col, 0);
    place_setup_window(p, s.cursor_row);
    screen::set_colours(p);
    screen::save_screen(p);
    s.opening = {c.files, c.language_id, c.cyrillic_set, c.dict_name, c.dict_number};
    config::read_dictionary_count(p);  // dravimol-dict may have added to the list since

    blank_window_area(p, 0, 0, SETUP_LAST_ROW, SETUP_LAST_COL);
    screen::hide_cursor(p);
    draw_setup_frames(p);
    window_message(p, MSG_SETUP_TITLE, SETUP_TITLE_ROW, SETUP_CENTRE_COL);
    show_mode_lines(p);
    show_active_dictionary(p, s);
    window_message(p, MSG_QUIT_HINT, SETUP_HINT_ROW, SETUP_TEXT_COL);
    window_message(p, MSG_SAVED_ON_LEAVING, SETUP_HINT_ROW, SETUP_CENTRE_COL);
    window_text(p, FRAME_LABEL, SETUP_LAST_ROW, SETUP_LABEL_COL);
    window_attr(p, screen::screen_of(p).text_attr, 0, 0, SETUP_LAST_ROW, SETUP_LAST_COL);
}

// The character-set row and the prompt: the Russian dictionary has a key more.
void show_prompt(Program& p) {
    const config::Config& c = config::config_of(p);
    if (c.language_id == dictionary::LANG_RUSENG) {
        if (c.cyrillic_set == 1) window_message(p, MSG_CHARSET_1, CHARSET_ROW, SETUP_TEXT_COL);
        if (c.cyrillic_set == 2) window_message(p, MSG_CHARSET_2, CHARSET_ROW, SETUP_TEXT_COL);
        window_message(p, MSG_RUSSIAN_KEYS, SETUP_PROMPT_ROW, SETUP_CENTRE_COL);
    } else {
        window_text(p, CHARSET_BLANKS, CHARSET_ROW, SETUP_TEXT_COL);
        window_message(p, MSG_SETUP_KEYS, SETUP_PROMPT_ROW, SETUP_CENTRE_COL);
    }
}

void leave_screen(Program& p, SetupSession& s) {
    open_selected_dictionary(p, s);
    config::write_settings(p);
    screen::restore_screen(p);
    screen::set_cursor(p, s.cursor_row, s.cursor_col, 0);
    popup_of(p).pump.skip_count = 0;
    popup_of(p).setup_busy = 0;
}

// Acts on one key; true when the screen is to be left.
bool answer_key(Program& p, SetupSession& s, screen::KeyCode key) {
    switch (key) {
        case KEY_ESC: return s.leave_allowed;
        case KEY_1:
        case KEY_2:
        case KEY_3:
        case KEY_4: switch_mode(p, key); break;
        case KEY_5: step_dictionary(p, s); break;
        case KEY_6: switch_cyrillic_set(p); break;
        case KEY_F3: new_dictionary(p, s); break;
        default: break;  // a key without meaning here
    }
    return false;
}

}  // namespace

void setup_screen(Program& p) {
    SetupSession s;
    open_screen(p, s);
    do {
        show_prompt(p);
    } while (!answer_key(p, s, screen::read_key(p)));
    leave_screen(p, s);
}

}  // namespace popup
