// The data builder's help and grammar pages: the layout, the references by name and
// every source that the viewer would read otherwise than it was written.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "encoding/r_set_map.h"
#include "layout.h"
#include "popup/help_page.h"

namespace {

using data_builder::build_pages;
using data_builder::PageCharset;

// Rows are numbered from 1. The tests expect 80-byte lines, twelve to a 960-byte page, at the
// offset help_page_offset gives for the page.
std::string line_of(const std::string& built, int page, int row) {
    return built.substr(static_cast<std::size_t>(popup::help_page_offset(static_cast<std::uint16_t>(page)) +
                                                 (row - 1) * popup::HELP_LINE_SIZE),
                        popup::HELP_LINE_SIZE);
}

// Pads or cuts the text to exactly 78 columns and adds CR LF, the form of one built line.
std::string line80(std::string text) {
    text.resize(78, ' ');
    return text + "\r\n";
}

std::string repeat(const std::string& text, int times) {
    std::string s;
    for (int n = 0; n < times; ++n) s += text;
    return s;
}

// A source of `count` pages named p1, p2, ...; page 1 holds `first_page`.
std::string numbered_pages(int count, const std::string& first_page) {
    // Every page after the first holds only the line "Page n", so only page 1's references matter.
    std::string source = "@page p1\n" + first_page + "\n";
    for (int n = 2; n <= count; ++n) source += "@page p" + std::to_string(n) + "\nPage " + std::to_string(n) + "\n";
    return source;
}

// Comment lines are dropped, and a blank source line keeps its row. A reference is written as its
// capitals and then the target's code: '2' for the second page. The reader shows a space where the
// code stands and records the target.
TEST(PageBuilder, LaysOutPagesAndCodesReferencesByName) {
    std::string built = build_pages(
        "## a comment\n"
        "@page contents\n"
        "Contents: see {KEYS->keys} for the keys.\n"
        "\n"
        "last line\n"
        "\n\n"
        "@page keys\n"
        "Back to the {CONTENTS->contents}\n",
        PageCharset::cp437);
    ASSERT_EQ(built.size(), 2u * 960u);
    EXPECT_EQ(line_of(built, 1, 1), line80("Contents: see KEYS2for the keys."));
    EXPECT_EQ(line_of(built, 1, 2), line80(""));
    EXPECT_EQ(line_of(built, 1, 3), line80("last line"));
    for (int row = 4; row <= 12; ++row) EXPECT_EQ(line_of(built, 1, row), line80("")) << row;
    EXPECT_EQ(line_of(built, 2, 1), line80("Back to the CONTENTS1"));
    popup::HelpPage page = popup::read_help_page(built);
    ASSERT_EQ(page.count, 1);
    EXPECT_EQ(page.references[1].target, 2);
    EXPECT_EQ(std::string(page.rows[0].data(), 32), "Contents: see KEYS for the keys.");
}

TEST(PageBuilder, PagesPastNineTakeLetterCodes) {
    // Pages 10 and 40 need codes past the digits.
    std::string built = build_pages(numbered_pages(40, "{TEN->p10} {LAST->p40}"), PageCharset::cp437);
    ASSERT_EQ(built.size(), 40u * 960u);
    EXPECT_EQ(line_of(built, 1, 1), line80("TENdLAST\x82"));  // 10 + 90 = 'd', 40 + 90 = 82h
    popup::HelpPage page = popup::read_help_page(built);
    EXPECT_EQ(page.references[2].target, 40);
}

// 75 x's and "AB" fill columns 1 to 77, so the code falls on column 78 and no padding is left
// before CR LF.
TEST(PageBuilder, AReferenceMayEndAtColumn77WithItsCodeAs78th) {
    std::string built = build_pages("@page a\n" + std::string(75, 'x') + "{AB->a}\n", PageCharset::cp437);
    EXPECT_EQ(line_of(built, 1, 1), std::string(75, 'x') + "AB1\r\n");
}

// Among the cases: 78 plain characters reach the column only a code may take, 13 lines exceed the
// 12 rows of a page, and page 166 would need the code 166 + 90 = 256, which does not fit in a
// byte.
TEST(PageBuilder, SourcesTheViewerWouldReadOtherwiseFail) {
    struct Case {
        const char* what;
        std::string source;
    } cases[] = {
        {"78 characters of text", "@page a\n" + std::string(78, 'x')},
        {"13 lines", "@page a\n" + repeat("x\n", 13)},
        {"a page that does not exist", "@page a\nsee {KEYS->keys}"},
        {"two capitals in the text", "@page a\nall is OK here"},
        {"capitals at a line's end", "@page a\nthe end of EU\nA, b"},
        {"capitals before a reference", "@page a\nX{AB->a}"},
        {"a reference in lower case", "@page a\n{Keys->a}"},
        {"one capital is no reference", "@page a\n{K->a}"},
        {"an unclosed brace", "@page a\n{AB->a"},
        {"text before the first page", "hello\n@page a"},
        {"a page given twice", "@page a\n@page a"},
        {"a bad page name", "@page Keys"},
        {"no page at all", "## only a comment"},
        {"a character code page 437 lacks", "@page a\nprice: 5 \xE2\x82\xAC"},
        {"a tab", "@page a\na\tb"},
        {"malformed UTF-8", "@page a\n\xC3"},
        {"31 references on a page", "@page a\n" + repeat("{AB->a}{AB->a}{AB->a}\n", 11)},
        {"a page no page code reaches", numbered_pages(166, "{LAST->p166}")},
    };
    // The streamed `c.what` names the failing case in the message.
    for (const Case& c : cases) EXPECT_THROW(build_pages(c.source, PageCharset::cp437), std::runtime_error) << c.what;
}

TEST(PageBuilder, ErrorsNameTheSourceLine) {
    try {
        build_pages("@page a\nfine\nsee the TV\n", PageCharset::cp437);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "line 3: \"TV\" would be read as a reference: two capitals in a row make one");
    }
}

TEST(PageBuilder, ConvertsToTheDisplaysCharacterSet) {
    struct Case {
        PageCharset charset;
        const char* text;
        std::string bytes;
    } cases[] = {
        {PageCharset::cp437, "Größe: señor",
         "Gr\x94\xE1"
         "e: se\xA4or"},
        {PageCharset::croatian, "Čaša, žđ ć Š", "^a{a, `| } ["},
        {PageCharset::cp866, "Аа Яя Ёё", "\x80\xA0 \x9F\xEF \xF0\xF1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line_of(build_pages(std::string("@page a\n") + c.text, c.charset), 1, 1), line80(c.bytes)) << c.text;

    // The same source is built for both Cyrillic sets. Every byte of the stored build, reference
    // codes and padding included, must be the cp866 byte passed through r_set_to_stored.
    std::string set2 = build_pages("@page a\nАа Яя Ёё, {SEE->a}", PageCharset::cp866);
    std::string set1 = build_pages("@page a\nАа Яя Ёё, {SEE->a}", PageCharset::cyrillic_stored);
    ASSERT_EQ(set1.size(), set2.size());
    for (std::size_t i = 0; i < set2.size(); ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(set1[i]), encoding::r_set_to_stored(static_cast<std::uint8_t>(set2[i])))
            << i;
    EXPECT_NE(set1, set2);
}

TEST(PageBuilder, CharactersTheSetLacksFail) {
    struct Case {
        PageCharset charset;
        const char* text;
    } cases[] = {
        {PageCharset::croatian, "mail@home"},  // @ shows as Ž
        {PageCharset::croatian, "a [note]"},  {PageCharset::cp866, "café"},
        {PageCharset::cyrillic_stored, "Ω"},  {PageCharset::cp437, "Čaša"},
    };
    // Each text holds a character the chosen set cannot show, so building must throw rather than
    // write a substitute.
    for (const Case& c : cases)
        EXPECT_THROW(build_pages(std::string("@page a\n") + c.text, c.charset), std::runtime_error) << c.text;
}

}  // namespace
