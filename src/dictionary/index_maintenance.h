// Index maintenance: the word fields of record_buf (with the tail in .sfx), and the
// insertion, moving and removal of records in the sorted .ndx file.
#pragma once

#include <cstdint>

struct Program;

namespace dictionary {

// Puts the coded word of length codes (0 to WORD_MAX) into record_buf, writing its
// tail to .sfx; false (nothing written) when .sfx cannot take another offset.
bool store_word(Program& p, const std::uint8_t* coded, int length);
// Writes record_buf after the last whole record of the index.
void append_record(Program& p);
// The record at from ends up at to (to <= from); records to .. from - 1 move up one.
void insert_record(Program& p, std::int32_t from, std::int32_t to);
// Takes record source out of the index and puts record_buf at its place in the order;
// target is the find_word position of record_buf's word with source still in place.
void move_record(Program& p, std::int32_t target, std::int32_t source);
// Removes record pos (read into record_buf) and shortens the index by one record.
void remove_record(Program& p, std::int32_t pos);

// Records after the end record (left by an addition that was cut short) are moved to
// their sorted places. Returns the number of records moved (none when the lock is
// kept by another program: a later change or opening repairs it).
int recover_index(Program& p);

}  // namespace dictionary
