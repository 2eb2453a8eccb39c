// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the dictionary store as the four files of a dictionary.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dictionary_fuzz {

// Splits data into .ndx, .sfx, .rec and .sbs files and search words, opens them as a
// dictionary and runs every reader over them: open_dictionary, read_record,
// find_word, read_list_page, the check and its repair. Returns 0.
//
// Layout of data: a flags byte (bit 0: use the .sbs bytes, else a fixed sound table;
// bits 1-2: the Cyrillic set, taken modulo 3), then four 16-bit little-endian lengths
// (.ndx, .sfx, .rec, .sbs; FFFFh: the file is missing), then the files' bytes in that
// order, each cut to what is left; the rest are search words separated by zero bytes.
int run_dictionary_files(const std::uint8_t* data, std::size_t size);

}  // namespace dictionary_fuzz
