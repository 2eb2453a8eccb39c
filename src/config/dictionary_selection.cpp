// The active dictionary's language pair and file paths.
#include "config/dictionary_selection.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "config/config_state.h"
#include "config/install_directory.h"
#include "config/settings_file.h"

namespace config {
namespace {

struct Extensions {
    std::string_view font;
    std::string_view grammar;
};

// Any Russian set other than 1, including 0 or 2, takes the .rch and .rgr files.
Extensions extensions_for(dictionary::LanguageId language, std::int16_t cyrillic_set) {
    if (language != LANG_RUSENG) return {".chr", ".grm"};
    if (cyrillic_set == 1) return {".cch", ".cgr"};
    return {".rch", ".rgr"};
}

}  // namespace

void select_dictionary(Program& p, const char* name, Selection by) {
    Config& c = config_of(p);
    std::string_view dict = name;
    std::string dict_base = "c:\\dravimol\\";
    // Example: install_drive 'd' and name "engspa" give "d:\dravimol\engspa".
    dict_base[0] = c.install_drive;
    dict_base += dict;

    c.language_id = dictionary::identity_of(dict).language_id;
    // Reset here so that a non-Russian pair never keeps the set of the previous dictionary.
    c.cyrillic_set = 0;
    if (c.language_id == LANG_RUSENG) c.cyrillic_set = by == Selection::start_up ? read_charset_digit(p) : 1;
    if (by == Selection::start_up) {
        c.dict_name.fill('\0');
        // Cut to one less than the array's size; the fill before it leaves no bytes of an older,
        // longer name behind.
        std::size_t length = std::min(dict.size(), c.dict_name.size() - 1);
        std::memcpy(c.dict_name.data(), dict.data(), length);
    }

    FileSet& f = c.files;
    set_data_paths(f, dict_base);
    Extensions ext = extensions_for(c.language_id, c.cyrillic_set);
    set_slot(f.font_path, dict_base + std::string(ext.font));
    set_slot(f.grammar_path, dict_base + std::string(ext.grammar));
}

void set_data_paths(FileSet& files, std::string_view dict_base) {
    std::string base(dict_base);
    set_slot(files.ndx_path, base + ".ndx");
    set_slot(files.rec_path, base + ".rec");
    set_slot(files.sfx_path, base + ".sfx");
    set_slot(files.sbs_path, base + ".sbs");
}

// Example: "abc  " becomes "abc", and a text of only blanks becomes empty; leading blanks stay.
void trim_blanks(char* text) {
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

}  // namespace config
