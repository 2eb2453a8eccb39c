// F3 on the setup screen: a new dictionary's name typed into the field on the
// dictionary row, added to the list, and the new dictionary's substitution table.
#include <cstring>
#include <string_view>

#include "config/config_state.h"
#include "config/dictionary_name.h"
#include "config/settings_file.h"
#include "popup/dialog_messages.h"
#include "popup/new_dictionary.h"
#include "popup/popup_state.h"
#include "popup/setup_layout.h"
#include "popup/setup_session.h"
#include "popup/window.h"
#include "program/machine.h"
#include "screen/line_editor.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

constexpr std::int16_t INSIDE_RIGHT = SETUP_LAST_COL - 1;

void show_name_prompt(Program& p) { window_message(p, MSG_NAME_PROMPT, SETUP_PROMPT_ROW, SETUP_CENTRE_COL); }

// The field's text, blank-padded to the field's 8 characters.
void pad_name(config::ListEntry& name) {
    for (std::size_t i = std::strlen(name.data()); i < config::NAME_FIELD_WIDTH; ++i) name[i] = ' ';
    name[config::NAME_FIELD_WIDTH] = '\0';
}

std::string_view trimmed(const config::ListEntry& name) {
    std::string_view text(name.data());
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// One edit of the name field, with the dictionary title and the character-set row
// blanked; restarted by the keys that leave the field another way.
std::int16_t edit_name(Program& p, SetupSession& s) {
    std::int16_t result;
    do {
        window_text(p, TITLE_BLANKS, DICTIONARY_ROW, TITLE_BLANKS_COL);
        window_text(p, CHARSET_BLANKS, CHARSET_ROW, SETUP_TEXT_COL);
        const Popup& w = popup_of(p);
        result = screen::edit_line(p, s.name.data(), screen::screen_of(p).text_attr,
                                   static_cast<std::int16_t>(w.win_row + DICTIONARY_ROW),
                                   static_cast<std::int16_t>(w.win_col + NAME_FIELD_COL), config::NAME_FIELD_WIDTH);
    } while (result != screen::EDIT_ESC && result != screen::EDIT_ENTER);
    screen::hide_cursor(p);
    return result;
}

// The name typed, blank-padded; false on Esc. The name becomes a file name, so only
// 1 to 8 letters and digits are taken: anything else is answered with a beep and the
// prompt again.
bool enter_name(Program& p, SetupSession& s) {
    show_name_prompt(p);
    while (edit_name(p, s) == screen::EDIT_ENTER) {
        pad_name(s.name);
        if (config::valid_dictionary_name(trimmed(s.name))) return true;
        machine_of(p).beep();
        show_name_prompt(p);
    }
    return false;
}

// The field gives its place back to the active dictionary's list entry.
void show_active_entry(Program& p, SetupSession& s) {
    config::read_list_entry(p, config::config_of(p).dict_number, s.name);
    window_text(p, s.name.data(), DICTIONARY_ROW, NAME_FIELD_COL);
}

// A beep for a name that is not listed, nothing written; the field shows the active entry.
void refuse_name(Program& p, SetupSession& s) {
    machine_of(p).beep();
    show_active_entry(p, s);
}

// Whether the name can join the list; when not, the person has been told why.
bool name_has_room(Program& p, SetupSession& s) {
    switch (config::check_dictionary_name(p, s.name.data())) {
        case config::NameAppend::listed:
            window_message(p, MSG_NAME_LISTED, SETUP_PROMPT_ROW, SETUP_CENTRE_COL);
            screen::read_key(p);
            show_active_entry(p, s);
            return false;
        case config::NameAppend::full:  // no room for another name
            refuse_name(p, s);
            return false;
        case config::NameAppend::added: break;
    }
    return true;
}

}  // namespace

// The dictionary in use does not change: the new one is the active entry of the list
// from now on, and so in use from the next start of the program. The name is listed
// only once its substitution table is there, since the program does not start on a
// dictionary without one: a dictionary of that name whose table is there is kept as
// it is; files of that name without their table refuse the name.
void new_dictionary(Program& p, SetupSession& s) {
    blank_window_area(p, SETUP_PROMPT_ROW, SETUP_TEXT_COL, SETUP_PROMPT_ROW, INSIDE_RIGHT);
    window_message(p, MSG_CONFIRM, SETUP_PROMPT_ROW, SETUP_CENTRE_COL);
    screen::flush_keys(p);
    if (screen::read_key(p) != KEY_F10) return;
    if (!enter_name(p, s)) {
        show_dict_name(p, TITLE_IN_SETUP);  // the field gives its place back to the title
        return;
    }
    if (!name_has_room(p, s)) return;
    TableCopy copy = copy_template_table(p, trimmed(s.name));
    if (copy != TableCopy::copied && copy != TableCopy::table_there) {
        refuse_name(p, s);
        return;
    }
    if (config::append_dictionary_name(p, s.name.data()) != config::NameAppend::added) refuse_name(p, s);
}

}  // namespace popup
