// The one search of the index.
#pragma once

#include <cstdint>

#include "dictionary/word_order.h"

struct Program;

namespace dictionary {

// The first of records 0 to count - 1 whose word is not below word (count - 1 when all
// before it are below); found is 1 when that record's word equals word. -1 (found 0)
// when count is 0 or less.
std::int32_t find_word(Program& p, std::int32_t count, const char* word, std::int16_t& found);

// Record n's word decoded into text (WORD_SIZE bytes, cut after WORD_MAX characters).
void read_word(Program& p, std::int32_t n, char* text);

}  // namespace dictionary
