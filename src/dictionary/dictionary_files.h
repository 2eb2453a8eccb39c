// The three dictionary files (.ndx index, .sfx word tails, .rec translation lists),
// their handles, the padding of a file to a storable offset, and the reading of one
// index record back into a whole coded word.
#pragma once

#include <cstdint>
#include <string>

#include "dictionary/store_state.h"
#include "pc/dos_files.h"

struct Program;

namespace dictionary {

enum class DictFile { ndx, sfx, rec };

pc::FileHandle& handle_of(Program& p, DictFile file);
const char* path_of(const Program& p, DictFile file);
// Closes the file and opens it again in mode (how a change of length is made lasting).
void reopen(Program& p, DictFile file, pc::OpenMode mode);

// Beside the files: the lock file, and the marker of a replacement under way.
constexpr const char* LOCK_EXTENSION = ".lck";
constexpr const char* MARKER_EXTENSION = ".rpl";

// Under the dictionary's lock: completes a replacement of the files that a killed
// run left half done, reads the substitution table again (when its file is there)
// and opens .ndx, .sfx and .rec for reading and writing; a missing file is created
// with its first content. Moves a record left after the end record to its sorted place.
// Tells the base-form service the dictionary's languages. False when the lock could
// not be had: the files open at the next hold.
bool open_dictionary(Program& p);
// Under the lock: (re)reads the table and opens the files that the dictionary's
// names hold now, completing a replacement left half done.
void open_current_set(Program& p);
// The files are not open, or another program replaced them since they were opened
// (the index's name no longer leads to the open index).
bool files_replaced(Program& p);
// Opens the three files for reading only, as they stand: nothing is created, moved
// or written. A file that cannot be read keeps an invalid handle.
bool open_dictionary_read_only(Program& p);
void close_dictionary(Program& p);

// Whole records in the .ndx file (a partial last record does not count).
std::int32_t record_count(Program& p);

// True when the file is short enough that reserve_offset can give it an offset.
bool offset_room(Program& p, DictFile file);
// Pads the file with filler up to a storable length and puts that offset into out;
// false (nothing written) when the file is OFFSET_LIMIT bytes or longer.
bool reserve_offset(Program& p, DictFile file, std::uint8_t filler, std::uint8_t* out);

// Record n as it stands in the .ndx file; false (record left empty) when there is none.
bool read_index_record(Program& p, std::int32_t n, IndexRecord& record);
// The whole coded word of a record (head and tail) into coded (WORD_SIZE bytes).
void record_word(Program& p, const IndexRecord& record, std::uint8_t* coded);
// Record n's coded word (WORD_SIZE bytes) and its list offset (3 bytes, zero after a zero).
void read_record(Program& p, std::int32_t n, std::uint8_t* coded, std::uint8_t* list);
// The whole file as it stands, for the readers of dictionary_image.h; false when
// the file is not open or cannot be read to its end.
bool read_file_image(Program& p, DictFile file, std::string& bytes);
// Writes record_buf as record pos and makes the write lasting.
void write_record(Program& p, std::int32_t pos);

// Length of text without its trailing spaces.
int trimmed_length(const char* text);

}  // namespace dictionary
