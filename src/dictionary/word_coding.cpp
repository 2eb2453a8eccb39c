// Word coding through a substitution table. Empty entries never match, so coding
// always advances.
#include "dictionary/word_coding.h"

#include <cstring>

#include "dictionary/dictionary_identity.h"
#include "encoding/r_set_map.h"

namespace dictionary {
namespace {

std::size_t entry_length(const SubstEntry& entry) { return strnlen(entry.data(), SUBST_SLOT - 1); }

// Length of entry when it matches at text; 0 when it does not match.
std::size_t match_length(const SubstEntry& entry, const char* text) {
    std::size_t length = entry_length(entry);
    if (length == 0) return 0;
    // strncmp stops at the text's terminator, so an entry longer than the rest of the text does
    // not match there.
    return std::strncmp(entry.data(), text, length) == 0 ? length : 0;
}

}  // namespace

// The text is copied into a zero-filled buffer so that it stays terminated, and it is turned into
// the stored set in place before any matching, because the table's entries are compared in the
// stored set.
void encode_word(const SubstTable& table, std::int16_t cyrillic_set, const char* text, std::uint8_t* coded) {
    char work[WORD_SIZE] = {};
    std::size_t length = strnlen(text, WORD_MAX);
    std::memcpy(work, text, length);
    screen_to_stored(cyrillic_set, work);

    std::size_t at = 0;
    std::size_t out = 0;
    while (at < length) {
        std::uint8_t code = 0;
        std::size_t advance = 0;
        // Entries are tried from 1 upward and the first that matches wins, not the longest. If
        // entry 3 is "a" and entry 7 is "ab", then "ab" codes as 3 and advances one character.
        // Code 0 is never tried, since a zero byte ends the coded string.
        for (int k = 1; k < SUBST_ENTRIES && code == 0; ++k) {
            advance = match_length(table[static_cast<std::size_t>(k)], work + at);
            if (advance > 0) code = static_cast<std::uint8_t>(k);
        }
        // When no entry matches, UNMATCHED_CODE is written. It advances by its own entry's length,
        // at least 1 and clipped to what is left: an entry of length 2 with one character left
        // advances 1, so at never passes length.
        if (code == 0) {
            code = UNMATCHED_CODE;
            advance = entry_length(table[UNMATCHED_CODE]);
            if (advance == 0) advance = 1;
            if (advance > length - at) advance = length - at;
        }
        // Every code takes at least one character, so coded never needs more than length + 1
        // bytes.
        coded[out++] = code;
        at += advance;
    }
    coded[out] = 0;
}

void decode_stored(const SubstTable& table, const std::uint8_t* coded, char* text, std::size_t text_size) {
    std::size_t out = 0;
    for (; *coded != 0; ++coded) {
        const SubstEntry& entry = table[*coded];
        // Bytes are copied only while out + 1 < text_size, so the terminator always has room. A
        // text_size of 1 gives an empty text.
        for (std::size_t i = 0; i < entry_length(entry) && out + 1 < text_size; ++i) text[out++] = entry[i];
    }
    text[out] = 0;
}

void decode_word(const SubstTable& table, std::int16_t cyrillic_set, const std::uint8_t* coded, char* text,
                 std::size_t text_size) {
    decode_stored(table, coded, text, text_size);
    // Only the r set differs from the stored set, so only then is the decoded text mapped, byte by
    // byte.
    if (cyrillic_set != R_CHARACTER_SET) return;
    for (char* c = text; *c != 0; ++c) *c = static_cast<char>(encoding::stored_to_r_set(static_cast<std::uint8_t>(*c)));
}

void screen_to_stored(std::int16_t cyrillic_set, char* text) {
    if (cyrillic_set != R_CHARACTER_SET) return;
    for (char* c = text; *c != 0; ++c) *c = static_cast<char>(encoding::r_set_to_stored(static_cast<std::uint8_t>(*c)));
}

}  // namespace dictionary
