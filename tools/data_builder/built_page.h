// A help or grammar page as the data builder lays it out, with what each line is
// meant to show, and the check that the viewer reads it back the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "popup/help_page.h"

namespace data_builder {

// A line as the file holds it and the references it is meant to carry.
struct BuiltLine {
    std::string bytes;
    std::vector<popup::HelpReference> references;  // row left 0: the page fills it in
};

// One page as built: its lines, their source line numbers and its references.
struct BuiltPage {
    std::vector<BuiltLine> lines;
    std::vector<std::size_t> line_numbers;  // for rows past the text: the "@page" line
    std::vector<popup::HelpReference> references;

    std::size_t line_number(int row) const { return line_numbers[static_cast<std::size_t>(row - 1)]; }
};

// Reads the page from `rest` (the built file from the page's offset on) as the
// viewer will; throws std::runtime_error with the source line of any difference.
void check_as_viewer_reads(const BuiltPage& page, std::string_view rest);

}  // namespace data_builder
