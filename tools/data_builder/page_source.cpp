// Splitting a help or grammar source into named pages.
#include "page_source.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "popup/help_page.h"
#include "text_lines.h"

namespace data_builder {
namespace {

// The mark includes its blank, so a bare "@page" is not a page start and counts as text.
constexpr std::string_view PAGE_MARK = "@page ";
constexpr std::string_view COMMENT_MARK = "##";

bool is_name_character(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// The name is everything after the mark, so a second blank or an upper-case letter fails.
std::string page_name(std::size_t line_number, std::string_view text) {
    std::string_view name = text.substr(PAGE_MARK.size());
    if (name.empty() || !std::all_of(name.begin(), name.end(), is_name_character))
        fail(line_number, "a page name is lower-case letters, digits and '-'");
    return std::string(name);
}

// Trailing empty lines are dropped before the row limit is checked, so a page may end in blank
// lines past its twelfth. The error names the source line of the first line beyond twelve.
void drop_trailing_empty_lines(SourcePage& page) {
    while (!page.lines.empty() && page.lines.back().text.empty()) page.lines.pop_back();
    if (page.lines.size() > popup::HELP_PAGE_ROWS)
        fail(page.lines[popup::HELP_PAGE_ROWS].number, "page \"" + page.name + "\" has more than 12 lines");
}

}  // namespace

std::vector<SourcePage> read_page_source(std::string_view source) {
    std::vector<SourcePage> pages;
    std::set<std::string> names;
    std::size_t line_number = 0;
    for (std::string_view line : split_lines(source)) {
        ++line_number;
        // Comment lines are skipped inside pages too, so a page line cannot start with "##".
        if (line.starts_with(COMMENT_MARK)) continue;
        if (line.starts_with(PAGE_MARK)) {
            if (!pages.empty()) drop_trailing_empty_lines(pages.back());
            std::string name = page_name(line_number, line);
            if (!names.insert(name).second) fail(line_number, "page \"" + name + "\" is given twice");
            pages.push_back({name, line_number, {}});
        } else if (!pages.empty()) {
            // Lines are views into source, which must outlive the returned pages.
            pages.back().lines.push_back({line_number, line});
        } else if (!line.empty()) {
            fail(line_number, "text before the first \"@page\"");
        }
    }
    // An empty source, or one holding only comments, fails without a line number.
    if (pages.empty()) throw std::runtime_error("no \"@page\" in the source");
    drop_trailing_empty_lines(pages.back());
    return pages;
}

}  // namespace data_builder
