// A dictionary's three data files held in memory: written in one pass by the tools
// that build a whole dictionary, and read back the way the program reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_format.h"

namespace dictionary {

struct DictionaryImage {
    std::string ndx, sfx, rec;
};

// Builds an image word by word, in index order: each word's tail at a storable
// offset of .sfx, its list at a storable offset of .rec, its record in .ndx.
class ImageWriter {
public:
    ImageWriter();

    // Appends a coded word (at most WORD_MAX codes) and its list of coded entries;
    // false when .sfx or .rec has grown past what a 24-bit offset reaches.
    bool add_word(std::string_view coded, std::span<const std::string> entries);
    // The image with the end record after the last word.
    DictionaryImage finish();

private:
    DictionaryImage image_;
};

// Whole records of an index.
std::size_t whole_records(std::string_view ndx);
// Record n of an index; false (record left empty) when there is none.
bool record_at(std::string_view ndx, std::size_t n, IndexRecord& record);

enum class TailState {
    sound,
    beyond,   // the offset lies beyond the file
    empty,    // a zero byte at the offset
    unended,  // no zero byte within TAIL_MAX codes
};

// The tail at offset as the program reads it: the codes before a zero byte, at most
// TAIL_MAX, cut by the end of the file.
std::string read_tail(std::string_view sfx, std::uint32_t offset, TailState* state = nullptr);

// A record's whole coded word, head and tail, as the program reads it.
std::string word_codes(std::string_view sfx, const IndexRecord& record);

enum class ListState {
    sound,
    beyond,      // the offset lies beyond the file
    unended,     // the file ends before the list's end byte
    long_entry,  // an entry holds more than WORD_MAX codes
    too_long,    // no end byte after LIST_MAX_ENTRIES entries, or an entry of ENTRY_SCAN_MAX bytes
};

struct ListRead {
    std::vector<std::string> entries;  // coded, each cut after WORD_MAX codes
    ListState state = ListState::sound;
    int long_entry = 0;  // the first entry (from 1) longer than WORD_MAX codes
};

// The list at offset: its entries up to the end byte, at most LIST_MAX_ENTRIES; an
// entry cut off by the end of the file is no entry.
ListRead read_list(std::string_view rec, std::uint32_t offset);

}  // namespace dictionary
