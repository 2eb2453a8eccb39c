// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the help and grammar viewer as its file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace help_file_fuzz {

// Writes the bytes as a help file, opens it as the viewer does and shows, with
// show_help_page, every page a user can reach from page 1: the pages turned to with
// PgDn up to the one at the end of the file, and every page a selectable reference
// leads to, and theirs in turn (of the pages past the end of the file, the first one
// reached stands for all). Aborts when a page differs from read_help_page over
// the same bytes, a reference lies outside the rows and columns of the page, a page
// past the end of the file is not blank and last (so paging always ends), the screen
// differs from the page read or changes outside the page and the arrow pair, or the
// file stays open. Returns 0.
int run_help_file(const std::uint8_t* data, std::size_t size);

}  // namespace help_file_fuzz
