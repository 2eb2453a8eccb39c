// Help and grammar files: named pages with cross-references by name, laid out as
// 960-byte pages and then read back as the viewer reads them.
#include <algorithm>
#include <map>
#include <stdexcept>

#include "built_page.h"
#include "layout.h"
#include "page_source.h"
#include "popup/help_page.h"
#include "text_lines.h"

namespace data_builder {
namespace {

using popup::HelpReference;

constexpr std::string_view REFERENCE_OPEN = "{";
constexpr std::string_view REFERENCE_ARROW = "->";
constexpr std::string_view REFERENCE_CLOSE = "}";
// A page code above 9 is the page number plus 90 held in one byte, so 255 - 90 is the last page
// that still fits.
constexpr int LAST_PAGE_WITH_CODE = 255 - 90;  // the highest page a page code reaches

using PageNumbers = std::map<std::string, int, std::less<>>;

// The byte that leads a reference to the page: a digit up to 9, else the page + 90.
std::uint8_t page_code(std::size_t line_number, int page) {
    // Pages 1 to 9 are written as their digit, so page 3 becomes '3'. Page 12 becomes byte 102.
    if (page <= 9) return static_cast<std::uint8_t>('0' + page);
    if (page > LAST_PAGE_WITH_CODE)
        fail(line_number, "page " + std::to_string(page) + " is past the last page a page code reaches (165)");
    return static_cast<std::uint8_t>(page + 90);
}

class LineBuilder {
public:
    // Holds references to the page numbers and the encoder, so both must outlive the builder.
    // number_ is the source line being built and is used in errors.
    LineBuilder(const PageNumbers& pages, const PageEncoder& encoder) : pages_(pages), encoder_(encoder) {}

    BuiltLine build(const SourceLine& line) {
        number_ = line.number;
        BuiltLine built;
        std::string_view text = line.text;
        // Plain text up to each '{' is encoded to the page's character set. reference() writes the
        // reference itself and returns the text after it, so a line may hold several references.
        while (!text.empty()) {
            std::size_t open = text.find(REFERENCE_OPEN);
            built.bytes += encode(text.substr(0, open));
            if (open == std::string_view::npos) break;
            text.remove_prefix(open);
            text = reference(text, built);
        }
        check_length(built);
        return built;
    }

private:
    // "{WORD->name}" at the start of text: WORD and the page code; a blank after the
    // reference becomes the page code. Returns the text after it.
    std::string_view reference(std::string_view text, BuiltLine& built) {
        std::size_t arrow = text.find(REFERENCE_ARROW);
        std::size_t close = text.find(REFERENCE_CLOSE);
        // Both markers are searched from the '{', so the arrow must come before the first '}'.
        if (arrow == std::string_view::npos || close == std::string_view::npos || close < arrow)
            fail(number_, "\"{\" opens a reference {WORD->page}");
        std::string_view word = text.substr(REFERENCE_OPEN.size(), arrow - REFERENCE_OPEN.size());
        std::string_view name = text.substr(arrow + REFERENCE_ARROW.size(), close - arrow - REFERENCE_ARROW.size());
        // The word is appended as ASCII without the encoder, which is why it is limited to A to Z.
        if (word.size() < 2 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            fail(number_, "a reference is two or more capital letters A to Z: \"" + std::string(word) + "\"");
        // Every page is numbered before any line is built, so a reference may name a page that
        // comes later in the source.
        auto page = pages_.find(name);
        if (page == pages_.end()) fail(number_, "no page is named \"" + std::string(name) + "\"");
        // Columns are 1-based. With "See " already built, INDEX gets first 5 and last 9, and its
        // page code lands at byte index 9, the byte that expected_row blanks. The row stays 0
        // here; build_page sets it.
        const auto first = static_cast<std::uint8_t>(built.bytes.size() + 1);
        built.bytes += word;
        built.references.push_back(
            {0, first, static_cast<std::uint8_t>(built.bytes.size()), static_cast<std::uint8_t>(page->second)});
        built.bytes += static_cast<char>(page_code(number_, page->second));
        text.remove_prefix(close + REFERENCE_CLOSE.size());
        // Only one blank is dropped, since the page code already stands in its place.
        if (text.starts_with(' ')) text.remove_prefix(1);
        return text;
    }

    std::string encode(std::string_view text) {
        try {
            return encoder_.encode(text);
        } catch (const std::runtime_error& e) {
            fail(number_, e.what());
        }
    }

    // 77 characters are shown; the 78th may only be the page code of a reference.
    void check_length(const BuiltLine& built) {
        std::size_t length = built.bytes.size();
        // A full-width line passes only when its last byte is a page code, that is when the last
        // reference's last column (the code's index) plus one equals the length.
        bool code_last = !built.references.empty() && built.references.back().last_column + 1u == length;
        if (length > popup::HELP_ROW_WIDTH || (length == popup::HELP_ROW_WIDTH && !code_last))
            fail(number_, "the line is " + std::to_string(length) + " characters long; 77 are shown");
    }

    const PageNumbers& pages_;
    const PageEncoder& encoder_;
    std::size_t number_ = 0;
};

// Pages are numbered from 1 in source order. read_page_source has already refused repeated names.
PageNumbers number_pages(const std::vector<SourcePage>& pages) {
    PageNumbers numbers;
    for (std::size_t i = 0; i < pages.size(); ++i) numbers.emplace(pages[i].name, static_cast<int>(i + 1));
    return numbers;
}

BuiltPage build_page(const SourcePage& source, LineBuilder& builder) {
    BuiltPage page;
    for (const SourceLine& line : source.lines) {
        page.lines.push_back(builder.build(line));
        page.line_numbers.push_back(line.number);
        // Each copy gets its 1-based row, so page.references lists references by row and then in
        // written order. The reader check compares them in that order.
        for (HelpReference r : page.lines.back().references) {
            r.row = static_cast<std::uint8_t>(page.lines.size());
            page.references.push_back(r);
        }
    }
    // Short pages are filled with empty lines. Their line numbers point at the page's "@page"
    // line, so errors on them name the page.
    page.lines.resize(popup::HELP_PAGE_ROWS);
    page.line_numbers.resize(popup::HELP_PAGE_ROWS, source.number);
    if (page.references.size() > popup::MAX_REFERENCES)
        fail(source.number, "page \"" + source.name + "\" has more than 30 references");
    return page;
}

// Each row is padded with blanks to the row width and ended with CR LF. Every page therefore has
// the same size, and page i starts at i * HELP_PAGE_SIZE.
std::string page_bytes(const BuiltPage& page) {
    std::string bytes;
    for (const BuiltLine& line : page.lines) {
        std::string text = line.bytes;
        text.resize(popup::HELP_ROW_WIDTH, ' ');
        bytes += text + "\r\n";
    }
    return bytes;
}

}  // namespace

std::string build_pages(std::string_view source, PageCharset charset) {
    std::vector<SourcePage> sources = read_page_source(source);
    PageNumbers numbers = number_pages(sources);
    PageEncoder encoder(charset);
    LineBuilder builder(numbers, encoder);
    std::vector<BuiltPage> pages;
    std::string file;
    for (const SourcePage& s : sources) {
        pages.push_back(build_page(s, builder));
        file += page_bytes(pages.back());
    }
    // The check runs only once the whole file is built, and each page is handed the file from its
    // own offset to the end.
    for (std::size_t i = 0; i < pages.size(); ++i)
        check_as_viewer_reads(pages[i], std::string_view(file).substr(i * popup::HELP_PAGE_SIZE));
    return file;
}

}  // namespace data_builder
