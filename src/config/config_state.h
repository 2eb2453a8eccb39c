// State of the configuration: install drive, file set, settings, active dictionary.
#pragma once

#include <array>
#include <cstdint>

namespace config {

constexpr int PATH_SLOT_SIZE = 25;  // 24 characters and a terminating zero
using PathSlot = std::array<char, PATH_SLOT_SIZE>;

// The ten path slots every file of the program is opened through.
struct FileSet {
    PathSlot ndx_path{};
    PathSlot rec_path{};
    PathSlot sfx_path{};
    PathSlot sbs_path{};
    PathSlot hlp_path{};
    PathSlot grammar_path{};
    PathSlot kys_path{};
    PathSlot msg_path{};
    PathSlot ini_path{};
    PathSlot font_path{};
};

constexpr int DICT_NAME_SIZE = 9;  // 8 characters and a terminating zero

struct Config {
    FileSet files;
    char install_drive = 'c';
    std::array<char, DICT_NAME_SIZE> dict_name{};
    std::int16_t language_id = 0;   // 0 daneng 1 engspa 2 gereng 3 poreng 4 ruseng 5 croeng 6 other
    std::int16_t cyrillic_set = 0;  // 1 or 2 for ruseng, 0 otherwise

    // The lasting settings read from dravimol.ini.
    std::uint8_t dict_mode = 0;
    std::uint8_t auto_mode = 0;
    std::uint8_t auto_beep = 0;
    std::uint8_t text_mode = 0;
    std::int16_t dict_number = 0;  // active entry of the dictionary list, from 0
    std::uint16_t dict_count = 0;  // names in the dictionary list
};

}  // namespace config
