// State of the configuration: install drive, file set, settings, active dictionary.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "dictionary/dictionary_identity.h"

struct Program;

namespace config {

constexpr int PATH_SLOT_SIZE = 25;  // 24 characters and a terminating zero
using PathSlot = std::array<char, PATH_SLOT_SIZE>;

// A path slot holding text (at most 24 characters), zero-filled behind it.
constexpr PathSlot make_slot(std::string_view text) {
    PathSlot slot{};
    for (std::size_t i = 0; i < text.size() && i + 1 < slot.size(); ++i) slot[i] = text[i];
    return slot;
}

// The text a slot holds, up to its terminating zero.
constexpr std::string_view slot_text(const PathSlot& slot) {
    std::size_t n = 0;
    while (n + 1 < slot.size() && slot[n] != '\0') ++n;
    return {slot.data(), n};
}

constexpr std::string_view INSTALL_DIRECTORY = "c:\\dravimol";
constexpr std::string_view INI_PATH_START = "c:\\dravimol\\dravimol.ini";

// The ten path slots every file of the program is opened through, as the program
// starts: the install directory on drive c, the settings file's full path.
struct FileSet {
    PathSlot ndx_path = make_slot(INSTALL_DIRECTORY);
    PathSlot rec_path = make_slot(INSTALL_DIRECTORY);
    PathSlot sfx_path = make_slot(INSTALL_DIRECTORY);
    PathSlot sbs_path = make_slot(INSTALL_DIRECTORY);
    PathSlot hlp_path = make_slot(INSTALL_DIRECTORY);
    PathSlot grammar_path = make_slot(INSTALL_DIRECTORY);
    PathSlot kys_path = make_slot(INSTALL_DIRECTORY);
    PathSlot msg_path = make_slot(INSTALL_DIRECTORY);
    PathSlot ini_path = make_slot(INI_PATH_START);
    PathSlot font_path = make_slot(INSTALL_DIRECTORY);
};

constexpr int HOT_KEY_LABEL_SIZE = 32;  // 31 characters and a terminating zero

// One hot key: the shift flags that must all be held (bits of the BIOS keyboard
// flags) and the make code of the key that must arrive, 0 for the shift state alone.
struct HotKey {
    std::uint16_t shift_mask = 0;
    std::uint16_t scan_code = 0;
};

// The four hot keys of dravimol.kys, in file order, and the key that fires the
// automatic mode.
struct HotKeys {
    HotKey popup_key;
    HotKey setup_key;
    HotKey remove_key;
    HotKey accent_key;
    std::uint8_t auto_key_scan = 0;
};

constexpr int DICT_NAME_SIZE = 9;  // 8 characters and a terminating zero

struct Config {
    FileSet files;
    char install_drive = 'c';
    std::array<char, DICT_NAME_SIZE> dict_name{};
    dictionary::LanguageId language_id = dictionary::LANG_DANENG;  // the language pair of dict_name
    std::int16_t cyrillic_set = 0;                                 // 1 or 2 for ruseng, 0 otherwise

    // The lasting settings read from dravimol.ini.
    std::uint8_t dict_mode = 0;
    std::uint8_t auto_mode = 0;
    std::uint8_t auto_beep = 0;
    std::uint8_t text_mode = 0;
    std::int16_t dict_number = 0;  // active entry of the dictionary list, from 0
    std::uint16_t dict_count = 0;  // names in the dictionary list

    HotKeys hot_keys;
};

// The configuration of the program's state.
Config& config_of(Program& p);
const Config& config_of(const Program& p);

}  // namespace config
