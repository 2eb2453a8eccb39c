// The binary search for the first record not below a word, taken on stored-set text.
#include "dictionary/index_search.h"

#include <cstring>

#include "dictionary/active_dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"

namespace dictionary {
namespace {

// Record n's coded word, cut after WORD_MAX codes.
void read_coded(Program& p, std::int32_t n, std::uint8_t* coded) {
    // The list offset is read and then discarded.
    std::uint8_t list[OFFSET_LEN];
    read_record(p, n, coded, list);
}

}  // namespace

void read_word(Program& p, std::int32_t n, char* text) {
    std::uint8_t coded[WORD_SIZE];
    read_coded(p, n, coded);
    decode_word(p, coded, text, WORD_SIZE);
}

void read_stored_word(Program& p, std::int32_t n, char* text) {
    std::uint8_t coded[WORD_SIZE];
    read_coded(p, n, coded);
    decode_stored(store_of(p).subst_table, coded, text, WORD_SIZE);
}

// At most WORD_MAX bytes are copied into a zeroed buffer, so a longer word is cut but still
// terminated before its conversion in place to the stored set.
std::int32_t find_word(Program& p, std::int32_t count, const char* word, std::int16_t& found) {
    char stored[WORD_SIZE] = {};
    std::memcpy(stored, word, strnlen(word, WORD_MAX));
    screen_to_stored(active_dictionary(p).cyrillic_set, stored);
    return find_stored_word(p, count, stored, found);
}

std::int32_t find_stored_word(Program& p, std::int32_t count, const char* word, std::int16_t& found) {
    // The lock is held for the whole search, across every record read.
    StoreLock lock(p, LockKind::shared);
    char wanted[WORD_SIZE] = {};
    std::memcpy(wanted, word, strnlen(word, WORD_MAX));
    found = 0;
    if (count <= 0) return -1;
    char text[WORD_SIZE];
    std::int32_t lo = 0;
    std::int32_t hi = count - 1;
    // Finds the lower bound, the first record not below the word. hi never passes count - 1, so a
    // word above every record returns count - 1, with found set only if that record equals it.
    while (hi > lo) {
        std::int32_t mid = lo + (hi - lo) / 2;
        read_stored_word(p, mid, text);
        if (compare_words(wanted, text) > 0) lo = mid + 1;
        else hi = mid;
    }
    read_stored_word(p, hi, text);
    if (compare_words(wanted, text) == 0) found = 1;
    return hi;
}

}  // namespace dictionary
