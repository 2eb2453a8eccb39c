// The settings file dravimol.ini: single fields at fixed byte offsets of a text
// file, read at start-up and written back by the setup screen. Every other byte of
// the file (captions, explanations, line ends) is left alone.
#pragma once

#include <array>
#include <cstdint>

struct Program;

namespace config {

// Byte offsets of the fields.
constexpr std::int32_t DICT_MODE_FIELD = 20;     // "ON" / "OFF"
constexpr std::int32_t AUTO_MODE_FIELD = 233;    // "ON" / "OFF"
constexpr std::int32_t AUTO_BEEP_FIELD = 268;    // "ON" / "OFF"
constexpr std::int32_t TEXT_MODE_FIELD = 368;    // "ON" / "OFF"
constexpr std::int32_t CHARSET_FIELD = 839;      // Russian character set digit
constexpr std::int32_t DICT_NUMBER_FIELD = 923;  // active dictionary, from 1

constexpr std::int32_t MODE_READ_WIDTH = 2;
constexpr std::int32_t MODE_WRITE_WIDTH = 3;
constexpr std::int32_t NUMBER_FIELD_WIDTH = 3;

// The dictionary list: five 8-character entries per line of the file.
constexpr std::int32_t DICT_LIST_START = 1032;
constexpr std::int32_t DICT_LINE_STRIDE = 43;
constexpr std::int32_t NAME_FIELD_WIDTH = 8;
constexpr std::int32_t ENTRIES_PER_LINE = 5;

// One list entry: 8 characters (blank-padded in the file) and a terminating zero.
using ListEntry = std::array<char, NAME_FIELD_WIDTH + 1>;

// Byte offset of list entry n (from 0).
constexpr std::int32_t list_entry_offset(std::int32_t n) {
    return DICT_LIST_START + DICT_LINE_STRIDE * (n / ENTRIES_PER_LINE) + NAME_FIELD_WIDTH * (n % ENTRIES_PER_LINE);
}

// The fields are found by byte offset in the text as delivered, whose lines end in
// CR LF: a file saved with LF alone has every field after its first line elsewhere.
constexpr const char* LOST_LINE_ENDS_TEXT =
    "\n Error: \"dravimol.ini\" has lost the CR of its CR LF line ends, so its settings are not where they"
    "\n belong: save it with CR LF line ends again \n\n";
// True when a line of the settings file ends in LF alone.
bool settings_line_ends_lost(Program& p);

// Reads the mode flags, dict_number and dict_count; yields the active dictionary's
// list entry, trailing blanks still present.
ListEntry read_settings(Program& p);

// Counts the dictionary list again (dict_count) as the file holds it now: a
// dictionary that another program added since start-up joins it.
void read_dictionary_count(Program& p);

// The Russian character-set digit's value.
std::int16_t read_charset_digit(Program& p);

// Reads list entry n (from 0) into entry; an entry beyond the end of the file
// reads as blanks. Nothing happens for a negative n.
void read_list_entry(Program& p, std::int32_t n, ListEntry& entry);

// Writes the modes, dict_number + 1 and the character-set digit.
void write_settings(Program& p);

enum class NameAppend {
    added,   // written as the list's new last entry
    listed,  // the list holds it already, letter case of a to z aside; nothing written
    full,    // the entry after the new one is not blank, so the list could not end; nothing written
};

// What append_dictionary_name would answer for the name now; nothing is written.
NameAppend check_dictionary_name(Program& p, const char* name);

// Appends a name (at most 8 characters, blank-padded here) to the list. A new name
// becomes the active entry in memory.
NameAppend append_dictionary_name(Program& p, const char* name);

}  // namespace config
