// What the importer takes from the dictionary store: the index comparison, the
// conversion between the screen's Cyrillic set (code page 866) and the stored set,
// and word coding through a substitution table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dict_import {

constexpr int WORD_MAX = 76;
constexpr int SPACE_CODE = 119;
constexpr int UNMATCHED_CODE = 254;
constexpr int LIST_END = 0x2A;

// Entries 1 to 255 of a substitution table, as their texts (entry 0 unused).
using TableEntries = std::array<std::string, 256>;

// The index order: negative, 0 or positive as a sorts before, with or after b.
int compare_words(const char* a, const char* b);

// Code page 866 byte to the stored Cyrillic byte, and back.
std::uint8_t r_set_to_stored(std::uint8_t byte);
std::uint8_t stored_to_r_set(std::uint8_t byte);

// Codes text (screen set; r set when cyrillic_set is 2) through the table, the way
// the program does; returns the codes without their terminator.
std::string encode_word(const TableEntries& table, int cyrillic_set, std::string_view text);
std::string decode_word(const TableEntries& table, int cyrillic_set, std::string_view coded);

}  // namespace dict_import
