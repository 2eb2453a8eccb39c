// Translation lists in the .rec file: coded entries each ended by a zero byte, the
// list ended by "*". Read a page of five at a time, written whole, shortened in place.
// Every reader ends a list at the end of the file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/store_state.h"

struct Program;

namespace dictionary {

using Text = std::array<char, WORD_SIZE>;

// One page of a list as read_list_page found it.
struct ListPage {
    int count = 0;                        // entries on the page, 0 to PAGE_LINES
    std::array<Text, PAGE_LINES> text{};  // decoded entries; empty beyond count
    // Start of entries 1 to 6 in the .rec file; the start of entry count + 1 is where
    // the list ended; later starts are -1.
    std::array<std::int32_t, PAGE_LINES + 1> start{-1, -1, -1, -1, -1, -1};
    bool has_next = false;  // the list goes on after entry 5, at start[PAGE_LINES]
};

ListPage read_list_page(Program& p, std::int32_t page_start);
// Every entry of the list at offset, decoded, page by page as far as the picker
// reaches (MAX_PAGES pages).
std::vector<Text> read_list_entries(Program& p, std::uint32_t offset);
// Appends text (trailing spaces removed, coded) and its zero byte; .rec is open for appending.
void append_list_entry(Program& p, std::string_view text);
// Appends a copy of every entry of the list at old_offset (at most LIST_MAX_ENTRIES);
// the end byte is not copied.
void copy_list_entries(Program& p, std::int32_t old_offset);
// Removes the entry from start to next (the next entry's start) by moving the rest of
// the list, its end byte included, down.
void delete_list_entry(Program& p, std::int32_t start, std::int32_t next);

// Writes a whole new list at the end of .rec: the entries of old_list when given, then
// translations, then the end byte; list_offset of record_buf then points at it.
// False (nothing written) when .rec cannot take another offset.
bool write_list(Program& p, const Offset* old_list, std::span<const std::string_view> translations);

}  // namespace dictionary
