// The readable source of a help or grammar file: pages by name, each a list of
// text lines with their line numbers in the source.
//   ## ...            a comment, not part of any page
//   @page NAME        begins the page NAME (lower-case letters, digits and '-');
//                     pages are numbered from 1 in the order they are given
//   any other line    a line of the current page, UTF-8; empty lines at the end
//                     of a page are dropped
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace data_builder {

struct SourceLine {
    std::size_t number;  // line number in the source, for error messages
    std::string_view text;
};

struct SourcePage {
    std::string name;
    std::size_t number;  // source line of its "@page"
    std::vector<SourceLine> lines;
};

// The pages of a source; throws std::runtime_error with the line for a page of more
// than 12 lines, a bad or repeated name, or text before the first page.
std::vector<SourcePage> read_page_source(std::string_view source);

}  // namespace data_builder
