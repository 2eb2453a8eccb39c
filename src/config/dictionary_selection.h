// Selecting the active dictionary: its language pair, Russian character set, name
// and the paths of its files.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/config_state.h"
#include "dictionary/dictionary_identity.h"

struct Program;

namespace config {

// The language pairs (language_id), one table for the program and the tools.
using enum dictionary::LanguageId;

// Who selects: start-up takes the Russian character set from the settings file and
// sets dict_name; the setup screen's step to the next dictionary takes set 1 and
// leaves dict_name for itself to change.
enum class Selection { start_up, setup_step };

// Makes the named dictionary (trailing blanks already removed) the active one.
void select_dictionary(Program& p, const char* name, Selection by = Selection::start_up);

// Points the four data-file slots (.ndx .rec .sfx .sbs) at dict_base, a DOS path
// without extension such as "c:\\dravimol\\engspa".
void set_data_paths(FileSet& files, std::string_view dict_base);

// Removes the trailing blanks of a zero-terminated text in place.
void trim_blanks(char* text);

}  // namespace config
