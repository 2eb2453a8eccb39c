// The active dictionary on the setup screen: stepping through the list, the Russian
// dictionary's two character sets, and opening the dictionary chosen on leaving.
#include <cstring>
#include <string_view>

#include "config/config_state.h"
#include "config/dictionary_selection.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"
#include "popup/setup_session.h"
#include "popup/window.h"
#include "program/machine.h"
#include "screen/font_loader.h"

namespace popup {
namespace {

bool russian(const Program& p) { return config::config_of(p).language_id == dictionary::LANG_RUSENG; }

// The list entry after the active one, the first after the last. An active number
// outside the list (a hand-edited settings file) also starts again at the first.
std::int16_t next_number(const config::Config& c) {
    if (c.dict_number < 0 || c.dict_number >= c.dict_count - 1) return 0;
    return static_cast<std::int16_t>(c.dict_number + 1);
}

// Puts letter in place of the first letter of the path's extension.
void set_extension_letter(config::PathSlot& path, char letter) {
    std::string_view text = config::slot_text(path);
    std::size_t dot = text.rfind('.');
    if (dot != std::string_view::npos && dot + 1 < text.size()) path[dot + 1] = letter;
}

// The table and the three files of the dictionary selected; false when its files
// cannot be opened. One that another program keeps locked for now is opened by the
// store at its next use.
bool open_files(Program& p) {
    dictionary::load_subst_table(p);
    if (!dictionary::open_dictionary(p)) return true;
    const dictionary::Store& store = dictionary::store_of(p);
    return store.ndx_handle != pc::INVALID_HANDLE && store.sfx_handle != pc::INVALID_HANDLE &&
           store.rec_handle != pc::INVALID_HANDLE;
}

void select_again(Program& p, const DictionarySelection& was) {
    config::Config& c = config::config_of(p);
    c.files = was.files;
    c.language_id = was.language_id;
    c.cyrillic_set = was.cyrillic_set;
    c.dict_name = was.dict_name;
    c.dict_number = was.dict_number;
}

}  // namespace

void load_dictionary_font(Program& p) {
    screen::load_font(p, russian(p) ? screen::FONT_CHARACTERS : screen::FONT_ROM,
                      config::config_of(p).files.font_path.data());
}

// A dictionary without its substitution file cannot be used: it is selected, but
// the title stays and Esc is refused until a further step reaches a usable one.
void step_dictionary(Program& p, SetupSession& s) {
    config::Config& c = config::config_of(p);
    s.leave_allowed = true;
    if (c.dict_count <= 1) return;
    s.leave_allowed = false;
    if (!s.files_closed) {
        dictionary::close_dictionary(p);
        s.files_closed = true;
    }
    c.dict_number = next_number(c);
    config::read_list_entry(p, c.dict_number, s.name);
    config::trim_blanks(s.name.data());
    config::select_dictionary(p, s.name.data(), config::Selection::setup_step);
    if (!machine_of(p).dos().exists(config::slot_text(c.files.sbs_path))) return;

    std::memcpy(c.dict_name.data(), s.name.data(), c.dict_name.size());
    show_dict_name(p, TITLE_IN_SETUP);
    s.leave_allowed = true;
    load_dictionary_font(p);
}

void switch_cyrillic_set(Program& p) {
    if (!russian(p)) return;
    config::Config& c = config::config_of(p);
    c.cyrillic_set = c.cyrillic_set == 2 ? 1 : 2;
    const char letter = c.cyrillic_set == 1 ? 'c' : 'r';  // .cch .cgr or .rch .rgr
    set_extension_letter(c.files.font_path, letter);
    set_extension_letter(c.files.grammar_path, letter);
    screen::load_font(p, screen::FONT_CHARACTERS, c.files.font_path.data());
}

// When the files of the dictionary chosen cannot be opened, the one in use when the
// screen opened comes back, with a beep, rather than leaving none in use.
void open_selected_dictionary(Program& p, SetupSession& s) {
    if (!s.files_closed || open_files(p)) return;
    machine_of(p).beep();
    dictionary::close_dictionary(p);
    select_again(p, s.opening);
    load_dictionary_font(p);
    open_files(p);
}

}  // namespace popup
