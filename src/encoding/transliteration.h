// The transliteration of characters that a set of codes lacks: one table for the
// dictionaries' import and for the screen, so that a word reads the same in both.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace encoding {

// The replacement of a character that a code page lacks, as UTF-8 text. A
// replacement is converted again, so ø → ö → o where ö is missing too.
struct Transliteration {
    char32_t code_point;
    const char* replacement;
};
// The whole table, for documentation and tests.
std::span<const Transliteration> transliteration_table();

// The code of a character in some set of codes: a dictionary's letter table, or the
// glyphs a display holds now. Nothing when no code of the set shows it.
using CodeOf = std::function<std::optional<std::uint8_t>(char32_t)>;

// The code written for a character that nothing covers.
constexpr std::uint8_t UNKNOWN_CODE = '?';

// Appends the codes that stand for ch in a text: its own code; a blank for a control
// character or a space of another width; nothing for a combining accent; else its
// transliteration, character by character. Returns false when nothing covers ch
// (UNKNOWN_CODE was appended).
bool append_codes(char32_t ch, const CodeOf& code_of, std::string& out);

// Appends the code of the cell that shows ch on a screen, as text from a terminal
// makes it: a blank for a control character, nothing for a combining accent (it
// joins the cell before), else cell_code. Returns false when nothing covers ch.
bool append_cell_code(char32_t ch, const CodeOf& code_of, std::string& out);

// The one code that a screen cell holds for ch: its own code; a blank for a space of
// another width; the code of a transliteration of one character; else UNKNOWN_CODE
// (a cell cannot hold "ss" or "...").
std::uint8_t cell_code(char32_t ch, const CodeOf& code_of);

}  // namespace encoding
