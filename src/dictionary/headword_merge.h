// Two headwords of one text: the correction of a word into a headword that is there
// already gives that headword the word's translations rather than a second record,
// which the look-up would never reach.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_changes.h"

struct Program;

namespace dictionary {

// The record other than pos whose word is text exactly (text in the screen set), or
// -1 when there is none. The caller holds the lock.
std::int32_t same_headword_elsewhere(Program& p, const char* text, std::int32_t pos);

// Gives the headword of record into a new list: its translations, then those of the
// word of record from that it lacks, as the import merges a headword's entries; then
// removes record from. list_full when the merged list would hold more than
// LIST_MAX_ENTRIES translations, offset_limit when .rec cannot take it: nothing
// written either way. The caller holds the exclusive lock.
ChangeResult merge_headword(Program& p, std::int32_t into, std::int32_t from);

}  // namespace dictionary
