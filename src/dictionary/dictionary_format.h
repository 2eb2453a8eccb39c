// The byte format of a dictionary's files, defined once for the program, the tools,
// the fuzz entry and the tests: the sizes and marks, the 11-byte index record, the
// 24-bit offsets that link the files and the padding that makes a file's length
// storable as one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace dictionary {

constexpr int WORD_MAX = 76;             // longest word, translation or coded word
constexpr int WORD_SIZE = WORD_MAX + 1;  // a word buffer with its terminator

constexpr int SUBST_SLOT = 5;                 // an entry of up to 4 characters and its terminator
constexpr int SUBST_ENTRIES = 256;            // one per code 0 to 255
constexpr std::uint8_t SPACE_CODE = 119;      // always a single space
constexpr std::uint8_t UNMATCHED_CODE = 254;  // written for a character no entry matches

constexpr int RECORD_SIZE = 11;                   // one index record in the .ndx file
constexpr int HEAD_LEN = 5;                       // codes of a word kept in its record
constexpr int TAIL_MAX = 71;                      // codes of a word kept in the .sfx file
constexpr int OFFSET_LEN = 3;                     // a 24-bit offset, least significant byte first
constexpr std::uint32_t OFFSET_LIMIT = 1u << 24;  // first offset that cannot be stored

constexpr std::uint8_t SFX_FIRST_BYTE = ' ';  // byte 0 of .sfx: no tail starts at offset 0
constexpr std::uint8_t REC_FIRST_BYTE = '*';  // byte 0 of .rec: offset 0 is the empty list
constexpr std::uint8_t SFX_FILLER = '0';      // pads the .sfx file to a storable offset
constexpr std::uint8_t REC_FILLER = '*';      // pads the .rec file to a storable offset
constexpr std::uint8_t LIST_END = '*';        // ends a translation list
// The most entries a list holds: as many as the picker's pages reach. Every reader
// stops there, so a list whose end byte is gone cannot run on through the file.
constexpr int LIST_MAX_ENTRIES = 50;
// Bytes of one entry read at most: far beyond the longest sound entry (WORD_MAX
// codes), so that a long entry still reads, but a list running through a damaged
// file without zero bytes stops.
constexpr int ENTRY_SCAN_MAX = 1024;

using Offset = std::array<std::uint8_t, OFFSET_LEN>;
using SubstEntry = std::array<char, SUBST_SLOT>;
using SubstTable = std::array<SubstEntry, SUBST_ENTRIES>;  // the text of each code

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

std::uint32_t read_offset(const std::uint8_t* bytes);
inline std::uint32_t read_offset(const Offset& offset) { return read_offset(offset.data()); }
// 0 when value is storable (its three bytes written to out), 1 when refused: a zero
// byte below a higher non-zero byte, or a value of OFFSET_LIMIT or more.
int make_offset(std::uint32_t value, std::uint8_t* out);
bool storable(std::uint32_t value);
bool storable(const Offset& offset);
// The three bytes of a storable value (of any value: its low 24 bits).
Offset offset_bytes(std::uint32_t value);

// The table a .sbs file gives: line k (from 1) is entry k, of which at most 4
// characters are kept; a carriage return is dropped wherever it stands, a Ctrl-Z
// ends the file, lines after the 255th are ignored; entry 119 is a single space.
SubstTable parse_subst_table(std::string_view sbs);

// Pads file with filler up to the next storable length and returns that length; a
// file of OFFSET_LIMIT bytes or more is left as it is (the result then is no offset).
std::uint32_t pad_to_storable(std::string& file, std::uint8_t filler);

// The record of a coded word (its first HEAD_LEN codes, zero-padded) and two offsets.
IndexRecord pack_record(std::string_view coded, std::uint32_t tail_offset, std::uint32_t list_offset);
// The codes of a record's head before its first zero; gap is set when codes follow it.
std::string head_codes(const IndexRecord& record, bool* gap = nullptr);

}  // namespace dictionary
