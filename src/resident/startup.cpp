// The start-up sequence.
#include "resident/startup.h"

#include "config/dictionary_selection.h"
#include "config/install_directory.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/word_coding.h"
#include "program/program.h"
#include "screen/font_loader.h"

namespace resident {

void start_up(Program& program) {
    config::find_install_drive(program);
    config::copy_drive_to_slots(program);
    config::build_file_set(program);
    config::ListEntry active = config::read_settings(program);
    config::trim_blanks(active.data());
    config::select_dictionary(program, active.data());
    // The Russian dictionary's letters in the character generator; the standard font otherwise.
    bool russian = program.config.language_id == dictionary::LANG_RUSENG;
    screen::load_font(program, russian ? screen::FONT_CHARACTERS : screen::FONT_ROM,
                      program.config.files.font_path.data());
    // The first translation dialog checks the font again.
    program.popup.last_char_height = 0;
    // The active dictionary: its table, then its three files, open from here on.
    dictionary::load_subst_table(program);
    dictionary::open_dictionary(program);
}

}  // namespace resident
