// Word coding: words and translations are stored as strings of codes 1 to 255, each
// standing for the one to four characters of its substitution table entry.
#pragma once

#include <cstddef>
#include <cstdint>

struct Program;

namespace dictionary {

// Loads subst_table from the .sbs file; false (table emptied) when it cannot be opened.
bool load_subst_table(Program& p);

// Codes text (at most WORD_MAX characters are taken) into coded, which holds one byte
// per character taken plus one; a screen-set text under cyrillic_set 2.
void encode_word(const Program& p, const char* text, std::uint8_t* coded);

// Decodes coded into text of text_size bytes (at least 1); cuts a longer text.
void decode_word(const Program& p, const std::uint8_t* coded, char* text, std::size_t text_size);

}  // namespace dictionary
