// The one search of the index. The index is ordered on the words in the stored
// character set, so the search compares there whatever set the screen shows.
#pragma once

#include <cstdint>

#include "dictionary/word_order.h"

struct Program;

namespace dictionary {

// The first of records 0 to count - 1 whose word is not below word (count - 1 when all
// before it are below); found is 1 when that record's word equals word. -1 (found 0)
// when count is 0 or less. word is in the screen set.
std::int32_t find_word(Program& p, std::int32_t count, const char* word, std::int16_t& found);
// The same for a word in the stored set.
std::int32_t find_stored_word(Program& p, std::int32_t count, const char* word, std::int16_t& found);

// Record n's word decoded into text (WORD_SIZE bytes, cut after WORD_MAX characters),
// in the screen set.
void read_word(Program& p, std::int32_t n, char* text);
// Record n's word in the stored set: the text the index order is taken on.
void read_stored_word(Program& p, std::int32_t n, char* text);

}  // namespace dictionary
