// Word coding: words and translations are stored as strings of codes 1 to 255, each
// standing for the one to four characters of its substitution table entry. Coding
// takes the table and the character set it works in, so a tool needs no machine for
// it; the program's callers use the overloads that take both from the program.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dictionary/dictionary_format.h"

struct Program;

namespace dictionary {

// Codes text (at most WORD_MAX characters are taken) into coded, which holds one byte
// per character taken plus one. Under cyrillic_set 2 the text is in the r set.
void encode_word(const SubstTable& table, std::int16_t cyrillic_set, const char* text, std::uint8_t* coded);
// Decodes coded into text of text_size bytes (at least 1), cutting a longer text;
// under cyrillic_set 2 into the r set.
void decode_word(const SubstTable& table, std::int16_t cyrillic_set, const std::uint8_t* coded, char* text,
                 std::size_t text_size);
// Decodes coded into the stored set, whatever set is shown: the text the index
// order is taken on.
void decode_stored(const SubstTable& table, const std::uint8_t* coded, char* text, std::size_t text_size);
// Converts a text of the screen set to the stored set in place (from the r set
// under cyrillic_set 2; otherwise the two are one).
void screen_to_stored(std::int16_t cyrillic_set, char* text);

// Loads subst_table from the .sbs file; false (table emptied) when it cannot be opened.
bool load_subst_table(Program& p);
// Coding through the program's table in its character set.
void encode_word(const Program& p, const char* text, std::uint8_t* coded);
void decode_word(const Program& p, const std::uint8_t* coded, char* text, std::size_t text_size);

}  // namespace dictionary
