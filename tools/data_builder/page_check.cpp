// Reading a built page back with the viewer's own page reader.
#include <algorithm>
#include <stdexcept>

#include "built_page.h"
#include "text_lines.h"

namespace data_builder {
namespace {

using popup::HelpReference;

// The row the viewer should show: the text with its page codes as blanks.
std::string expected_row(const BuiltLine& line) {
    std::string row = line.bytes;
    for (const HelpReference& r : line.references) row[r.last_column] = ' ';
    row.resize(popup::HELP_ROW_WIDTH, ' ');
    return row;
}

// A reference the viewer finds but the source did not write: a run of capitals.
[[noreturn]] void unwritten_reference(const BuiltPage& page, const HelpReference& found) {
    const std::string& bytes = page.lines[found.row - 1u].bytes;
    std::size_t from = std::min<std::size_t>(found.first_column - 1u, bytes.size());
    std::size_t to = from;
    while (to < bytes.size() && popup::is_capital_letter(static_cast<std::uint8_t>(bytes[to]))) ++to;
    fail(page.line_number(found.row),
         "\"" + bytes.substr(from, to - from) + "\" would be read as a reference: two capitals in a row make one");
}

}  // namespace

void check_as_viewer_reads(const BuiltPage& page, std::string_view rest) {
    popup::HelpPage read = popup::read_help_page(rest);
    for (int i = 1; i <= read.count; ++i) {
        const HelpReference& found = read.references[static_cast<std::size_t>(i)];
        bool written = static_cast<std::size_t>(i) <= page.references.size() &&
                       found == page.references[static_cast<std::size_t>(i - 1)];
        if (!written) unwritten_reference(page, found);
    }
    if (static_cast<std::size_t>(read.count) != page.references.size())
        fail(page.line_number(1), "the viewer would find other references on this page than written");
    for (int row = 1; row <= popup::HELP_PAGE_ROWS; ++row) {
        const popup::HelpRow& shown = read.rows[static_cast<std::size_t>(row - 1)];
        if (std::string(shown.data(), popup::HELP_ROW_WIDTH) !=
            expected_row(page.lines[static_cast<std::size_t>(row - 1)]))
            fail(page.line_number(row), "the viewer would show this line otherwise (capitals at the line's end?)");
    }
}

}  // namespace data_builder
