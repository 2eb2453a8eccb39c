// State of the dictionary store: the substitution table, the open dictionary files,
// the record through which index records are changed and the buffer through which
// they are shifted; with the sizes and marks of the dictionary's file formats.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "pc/dos_files.h"

namespace dictionary {

constexpr int WORD_MAX = 76;             // longest word, translation or coded word
constexpr int WORD_SIZE = WORD_MAX + 1;  // a word buffer with its terminator

constexpr int SUBST_SLOT = 5;        // an entry of up to 4 characters and its terminator
constexpr int SUBST_ENTRIES = 256;   // one per code 0 to 255
constexpr std::uint8_t SPACE_CODE = 119;      // always a single space
constexpr std::uint8_t UNMATCHED_CODE = 254;  // written for a character no entry matches

constexpr int RECORD_SIZE = 11;  // one index record in the .ndx file
constexpr int HEAD_LEN = 5;      // codes of a word kept in its record
constexpr int TAIL_MAX = 71;     // codes of a word kept in the .sfx file
constexpr int OFFSET_LEN = 3;    // a 24-bit offset, least significant byte first
constexpr std::uint32_t OFFSET_LIMIT = 1u << 24;  // first offset that cannot be stored
constexpr int SHIFT_BLOCK = 200;  // records shifted with one read and one write

constexpr std::uint8_t SFX_FILLER = '0';  // pads the .sfx file to a storable offset
constexpr std::uint8_t REC_FILLER = '*';  // pads the .rec file to a storable offset
constexpr std::uint8_t LIST_END = '*';    // ends a translation list
constexpr int PAGE_LINES = 5;             // translations shown on one page
constexpr int MAX_PAGES = 10;             // pages of a list the picker can reach

using SubstEntry = std::array<char, SUBST_SLOT>;
using Offset = std::array<std::uint8_t, OFFSET_LEN>;

// One record of the .ndx file, byte for byte.
struct IndexRecord {
    std::array<std::uint8_t, HEAD_LEN> head{};  // first codes of the word, zero-padded
    Offset tail_offset{};                       // rest of the word in .sfx; 0 = none
    Offset list_offset{};                       // translation list in .rec

    bool operator==(const IndexRecord&) const = default;
};
static_assert(sizeof(IndexRecord) == RECORD_SIZE);
static_assert(std::is_trivially_copyable_v<IndexRecord>);

// The last record of every index: eleven spaces.
inline constexpr IndexRecord END_RECORD = {{0x20, 0x20, 0x20, 0x20, 0x20}, {0x20, 0x20, 0x20}, {0x20, 0x20, 0x20}};

struct Store {
    std::array<SubstEntry, SUBST_ENTRIES> subst_table{};  // text of each code

    pc::FileHandle ndx_handle = pc::INVALID_HANDLE;  // the index
    pc::FileHandle sfx_handle = pc::INVALID_HANDLE;  // word tails
    pc::FileHandle rec_handle = pc::INVALID_HANDLE;  // translation lists
    // The .ndx file once more, open for the life of the dictionary: it carries the
    // advisory lock that orders the changes of processes sharing the dictionary.
    pc::FileHandle lock_handle = pc::INVALID_HANDLE;
    int lock_depth = 0;           // nested holders of the lock in this program
    bool lock_exclusive = false;  // the lock held is exclusive
    bool lock_refused = false;    // the hold under way did not get (or lost) the lock

    IndexRecord record_buf{};  // the record being read or changed
    std::array<std::uint8_t, SHIFT_BLOCK * RECORD_SIZE> shift_buf{};
};

}  // namespace dictionary
