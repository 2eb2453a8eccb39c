// One page of a help or grammar file as the viewer reads it: the twelve rows it shows
// inside the window and the table of the cross-references found on them. Pure: it
// takes the file's bytes from the page's offset on, so the viewer, the data builder
// and the tests all read pages through this one function.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace popup {

constexpr std::int32_t HELP_PAGE_SIZE = 960;  // page p begins at (p - 1) x 960
constexpr std::int32_t HELP_LINE_SIZE = 80;   // 78 characters, CR, LF
constexpr int HELP_PAGE_ROWS = 12;            // window rows 1 to 12
constexpr int HELP_ROW_WIDTH = 78;            // window columns 1 to 78
constexpr int HELP_LINE_READ_MAX = 79;        // characters read for one row at most
constexpr int MAX_REFERENCES = 30;

struct HelpReference {
    std::uint8_t row = 0;           // window row, 1 to 12
    std::uint8_t first_column = 0;  // window column of the first capital letter
    std::uint8_t last_column = 0;   // window column of the last capital letter
    std::uint8_t target = 0;        // page to show; 0 leads nowhere

    friend bool operator==(const HelpReference&, const HelpReference&) = default;
};

// A row as shown from window column 1: 78 characters and a terminating zero.
using HelpRow = std::array<char, HELP_ROW_WIDTH + 1>;

struct HelpPage {
    // rows[i] is window row i + 1; blank where the line was short or the file ended.
    std::array<HelpRow, HELP_PAGE_ROWS> rows{};
    // Entries 1 to MAX_REFERENCES (entry 0 is unused), of which 1 to count are valid.
    // References past the 30th are not entered and count stops at 30.
    std::array<HelpReference, MAX_REFERENCES + 1> references{};
    int count = 0;
    // The page reaches the end of the file: there is no next page to turn to.
    bool at_end = false;
    // At least one reference ended on the page (the 31st and later included): the
    // viewer then shows the arrow pair and the Enter hint on the bottom frame line.
    bool reference_seen = false;
};

// Byte offset of a page (numbered from 1) in its file.
constexpr std::int32_t help_page_offset(std::uint16_t page) {
    return (static_cast<std::int32_t>(page) - 1) * HELP_PAGE_SIZE;
}

constexpr bool is_capital_letter(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }

// The page a page code leads to: a digit gives its value, any other character its
// code minus 90, modulo 256 (d to z give 10 to 32).
constexpr std::uint8_t page_code_target(std::uint8_t code) {
    if (code >= '0' && code <= '9') return static_cast<std::uint8_t>(code - '0');
    return static_cast<std::uint8_t>(code - 90);
}

// Reads one page from `rest`, the file's bytes from the page's offset to its end, as
// a text-mode read sees them: CR is dropped, LF ends a row, Ctrl-Z ends the file.
HelpPage read_help_page(std::string_view rest);

}  // namespace popup
