// The index order and the one search of the index.
#pragma once

#include <cstdint>

struct Program;

namespace dictionary {

// The index order on decoded texts: negative, 0 or positive as a is below, equal to or
// above b. Only the ASCII letters a to z are folded to upper case.
int compare_words(const char* a, const char* b);

// The first of records 0 to count - 1 whose word is not below word (count - 1 when all
// before it are below); found is 1 when that record's word equals word. -1 (found 0)
// when count is 0 or less.
std::int32_t find_word(Program& p, std::int32_t count, const char* word, std::int16_t& found);

// Record n's word decoded into text (WORD_SIZE bytes, cut after WORD_MAX characters).
void read_word(Program& p, std::int32_t n, char* text);

}  // namespace dictionary
