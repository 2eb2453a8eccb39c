// The four files of a dictionary built in memory in one pass over the sorted words:
// the index (.ndx, 11-byte records with a head of five codes, then the end record
// of eleven spaces), the tails (.sfx, byte 0 a space), the translation lists (.rec,
// byte 0 "*", each list its coded entries with a zero byte each, then "*"), and the
// substitution table (.sbs). Every offset is storable: runs of "0" (.sfx) or "*"
// (.rec) pad the file where the next offset would hold a zero byte below a non-zero
// one, as the program's reserve_offset does.
#pragma once

#include <cstdint>
#include <string>

#include "import/store_bridge.h"
#include "import/word_list.h"

namespace dict_import {

constexpr std::size_t RECORD_SIZE = 11;
constexpr std::size_t HEAD_LEN = 5;
constexpr std::uint32_t OFFSET_LIMIT = 1u << 24;

struct DictionaryImage {
    std::string ndx, sfx, rec, sbs;
    std::size_t text_bytes = 0;   // headwords and translations, one byte a character
    std::size_t coded_bytes = 0;  // the same coded
};

// True when no byte of the 24-bit offset is zero below its highest non-zero byte.
bool storable(std::uint32_t offset);

DictionaryImage build_image(const EntryCollector& collected, const WordList& list, const TableEntries& table,
                            int cyrillic_set);

}  // namespace dict_import
