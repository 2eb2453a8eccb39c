// The word at or just before the application's cursor, read straight from the text
// screen, with the counts the typing pump needs to erase it again.
#pragma once

#include <array>
#include <cstdint>

#include "dictionary/store_state.h"

struct Program;

namespace popup {

using WordBuffer = std::array<char, dictionary::WORD_SIZE>;
constexpr int PUNCT_SIZE = 3;  // one punctuation character, its terminator, a spare
using PunctBuffer = std::array<char, PUNCT_SIZE>;

// Reads the word under or just before the cursor of page 0 into word (zero-filled by
// the caller) and its first column into start_col. A punctuation mark between the
// word and the cursor goes into punct. Leaves erase_left and erase_right (the caller
// has set both to 0) so that erase_right Del keys, then erase_left Backspace keys,
// sent from the cursor remove the word; marks punct_follows and skip_count when
// punctuation directly follows the word; outside automatic mode paints the word with
// bar_attr. True when a word was found.
bool capture_word(Program& p, WordBuffer& word, std::int16_t& start_col, PunctBuffer& punct);

}  // namespace popup
