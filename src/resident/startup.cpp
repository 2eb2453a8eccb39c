// The start-up sequence: configuration, font, introduction screen, banner, hot keys,
// the dictionary, then going resident.
#include "resident/startup.h"

#include "config/dictionary_selection.h"
#include "config/hot_key_file.h"
#include "config/install_directory.h"
#include "config/message_file.h"
#include "config/settings_file.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/word_coding.h"
#include "pc/bios_calls.h"
#include "program/program.h"
#include "resident/program_image.h"
#include "resident/resident_check.h"
#include "screen/font_loader.h"

namespace resident {
namespace {

constexpr std::int16_t MSG_NO_SUBSTITUTION_FILE = 79;
constexpr std::int16_t MSG_TITLE = 60;
constexpr std::int16_t MSG_SUBTITLE = 61;
constexpr std::int16_t FIRST_INTRODUCTION_MSG = 81;
constexpr std::int16_t LAST_INTRODUCTION_MSG = 100;

// Who made the program and its dictionaries.
constexpr const char* CREDIT_LINES[] = {
    " Made by the dravimol project.\n",
    " Dictionaries from FreeDict, under the licences their owners chose.\n",
    " Word lists by the FreeDict authors and contributors.\n\n",
};

void clear_screen(Program& p) {
    pc::Pc& machine = machine_of(p);
    pc::bios::scroll_up(machine, 0, 0x07, 0, 0, pc::SCREEN_ROWS - 1, pc::SCREEN_COLUMNS - 1);
    pc::bios::set_cursor(machine, 0, 0, 0);
}

// Ends start-up on a settings file whose fields are not where they belong.
void check_line_ends(Program& p) {
    if (!config::settings_line_ends_lost(p)) return;
    machine_of(p).write_stdout(config::LOST_LINE_ENDS_TEXT);
    machine_of(p).terminate(1);
}

void check_substitution_file(Program& p) {
    pc::Pc& machine = machine_of(p);
    if (machine.dos().exists(config::slot_text(config::config_of(p).files.sbs_path))) return;
    machine.write_stdout("\n");
    config::show_message(p, MSG_NO_SUBSTITUTION_FILE, 0, 0, config::MSG_TO_STDOUT, 2);
    machine.terminate(1);
}

// Two line breaks close the introduction's paragraphs, one every other line.
std::int16_t introduction_breaks(std::int16_t number) {
    return (number == 81 || number == 90 || number == 95 || number == 99) ? 2 : 1;
}

void show_introduction(Program& p) {
    clear_screen(p);
    machine_of(p).write_stdout("\n");
    for (std::int16_t n = FIRST_INTRODUCTION_MSG; n <= LAST_INTRODUCTION_MSG; ++n)
        config::show_message(p, n, 0, 0, config::MSG_TO_STDOUT, introduction_breaks(n));
    pc::bios::read_key(machine_of(p));
    clear_screen(p);
}

void show_banner(Program& p) {
    config::show_message(p, MSG_TITLE, 0, 0, config::MSG_TO_STDOUT, 1);
    config::show_message(p, MSG_SUBTITLE, 0, 0, config::MSG_TO_STDOUT, 2);
    for (const char* line : CREDIT_LINES) machine_of(p).write_stdout(line);
}

}  // namespace

void configure(Program& p) {
    config::find_install_drive(p);
    config::copy_drive_to_slots(p);
    config::build_file_set(p);
    check_line_ends(p);
    config::ListEntry active = config::read_settings(p);
    config::trim_blanks(active.data());
    config::select_dictionary(p, active.data());
}

void open_active_dictionary(Program& p) {
    dictionary::load_subst_table(p);
    dictionary::open_dictionary(p);
}

void start_up(Program& p) {
    load_image(p);
    configure(p);
    check_substitution_file(p);
    // The Russian dictionary's letters in the character generator; the standard font otherwise.
    bool russian = config::config_of(p).language_id == dictionary::LANG_RUSENG;
    screen::load_font(p, russian ? screen::FONT_CHARACTERS : screen::FONT_ROM,
                      config::config_of(p).files.font_path.data());
    // The first translation dialog checks the font again.
    popup::popup_of(p).last_char_height = 0;
    show_introduction(p);
    show_banner(p);
    config::read_hot_keys(p);
    open_active_dictionary(p);
    start_resident(p);
}

}  // namespace resident
