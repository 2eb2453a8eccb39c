// One opening of the setup screen: its own state, and the steps its keys take.
#pragma once

#include <array>
#include <cstdint>

#include "config/config_state.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_identity.h"
#include "screen/text_screen.h"

struct Program;

namespace popup {

// The dictionary in use when the screen opened.
struct DictionarySelection {
    config::FileSet files;
    dictionary::LanguageId language_id = dictionary::LANG_DANENG;
    std::int16_t cyrillic_set = 0;
    std::array<char, config::DICT_NAME_SIZE> dict_name{};
    std::int16_t dict_number = 0;
};

struct SetupSession {
    // Esc may close the screen: false while the dictionary stepped to cannot be used.
    bool leave_allowed = true;
    // The active dictionary's files were closed by a step to the next dictionary.
    bool files_closed = false;
    // The last dictionary-list entry read; also the buffer of the new name's field.
    config::ListEntry name{};
    // The cursor of page 0 when the screen opened, given back on leaving.
    std::int16_t cursor_row = 0;
    std::int16_t cursor_col = 0;
    // The dictionary to go back to when the one chosen cannot be opened.
    DictionarySelection opening;
};

// The four mode lines, each saying whether its mode is on.
void show_mode_lines(Program& p);
// Keys 1 to 4: switches a working mode and the others it excludes, and shows their markers.
void switch_mode(Program& p, screen::KeyCode key);

// The active dictionary's font: its Cyrillic letters, or the standard font.
void load_dictionary_font(Program& p);
// Key 5: closes the dictionary in use and selects the next one of the list.
void step_dictionary(Program& p, SetupSession& s);
// Key 6: the Russian dictionary's other character set.
void switch_cyrillic_set(Program& p);
// On leaving: opens the dictionary now selected when a step closed the one in use.
void open_selected_dictionary(Program& p, SetupSession& s);

// F3: the new dictionary's name, its list entry and its substitution table.
void new_dictionary(Program& p, SetupSession& s);

}  // namespace popup
