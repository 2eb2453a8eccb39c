// Reading help pages: what each row shows, which references the table holds, and
// when a page reaches the end of its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup/help_page.h"

namespace {

using popup::HelpPage;
using popup::HelpReference;
using popup::read_help_page;

// A page's lines joined as the files hold them (CR LF after each).
std::string lines(const std::vector<std::string>& texts) {
    // Each text is followed by CR LF, as the delivered pages hold it, with no padding to 78.
    std::string bytes;
    for (const std::string& t : texts) bytes += t + "\r\n";
    return bytes;
}

// Rows are counted from 1 here but stored from index 0, and exactly HELP_ROW_WIDTH bytes are
// taken, so padding blanks are compared too.
std::string shown(const HelpPage& page, int row) {
    return std::string(page.rows[static_cast<std::size_t>(row - 1)].data(), popup::HELP_ROW_WIDTH);
}

std::string padded(std::string text) {
    text.resize(popup::HELP_ROW_WIDTH, ' ');
    return text;
}

// Entry 0 of the reference array is never used, so the table starts at entry 1 and holds count
// entries.
std::vector<HelpReference> table(const HelpPage& page) {
    return {page.references.begin() + 1, page.references.begin() + 1 + page.count};
}

}  // namespace

namespace popup {
// Placed in namespace popup so that gtest finds it by argument-dependent lookup and prints
// references readably when a comparison fails.
void PrintTo(const HelpReference& r, std::ostream* os) {
    *os << "{row " << int(r.row) << ", " << int(r.first_column) << "-" << int(r.last_column) << ", target "
        << int(r.target) << "}";
}
}  // namespace popup

namespace {

// The subtraction wraps within a byte. For example, '.' is 46, and 46 − 90 wraps to 212; 'k' is
// 107, giving 17.
TEST(PageCode, DigitsGiveTheirValueOtherCharactersTheirCodeLess90) {
    struct Case {
        char code;
        int target;
    } cases[] = {{'0', 0},  {'5', 5},   {'9', 9},   {'d', 10},  {'k', 17},
                 {'z', 32}, {'.', 212}, {',', 210}, {' ', 198}, {'{', 33}};
    for (const Case& c : cases)
        EXPECT_EQ(popup::page_code_target(static_cast<std::uint8_t>(c.code)), c.target) << c.code;
}

// One line of a page: the row shown and the references found on it.
struct LineCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> rows;  // rows 1, 2, ... as shown (blank-padded here)
    std::vector<HelpReference> references;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class HelpPageLines : public testing::TestWithParam<LineCase> {};

// reference_seen must be set exactly when at least one reference was entered.
TEST_P(HelpPageLines, ShowRowsAndFindReferences) {
    const LineCase& c = GetParam();
    HelpPage page = read_help_page(lines(c.lines));
    for (std::size_t i = 0; i < c.rows.size(); ++i)
        EXPECT_EQ(shown(page, static_cast<int>(i + 1)), padded(c.rows[i])) << "row " << i + 1;
    EXPECT_EQ(table(page), c.references);
    EXPECT_EQ(page.reference_seen, !c.references.empty());
}

const std::string x75(75, 'x');
const std::string x76(76, 'x');

// The cases show that a run of capitals followed by a page code becomes a reference {row, first
// column, last column, target}, with the code shown as a blank. A single capital followed by lower
// case is not a reference.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPageLines,
    testing::Values(
        LineCase{"digit page code", {"abc SEEKEYS5and more"}, {"abc SEEKEYS and more"}, {{1, 5, 11, 5}}},
        // clang-format off
        LineCase{"letter page code", {"GRAMMARk"}, {"GRAMMAR"}, {{1, 1, 7, 17}}},
        LineCase{"full stop page code", {"Go ON."}, {"Go ON"}, {{1, 4, 5, 212}}},
        LineCase{"comma page code", {"UP, then"}, {"UP  then"}, {{1, 1, 2, 210}}},
        LineCase{"blank page code", {"the USA is"}, {"the USA is"}, {{1, 5, 7, 198}}},
        LineCase{"a capital then lower case", {"The Esc key"}, {"The Esc key"}, {}},
        LineCase{"two references on a line", {"ABd CDe"}, {"AB  CD"}, {{1, 1, 2, 10}, {1, 5, 6, 11}}},
        LineCase{"capitals at the line end close on the next row",
                 {"see KEYS", "Ab c"}, {"see KEYS", "A  c"}, {{1, 5, 1, 8}}},
        LineCase{"a page code at position 78 is read but not shown",
                 {x75 + "AB5"}, {x75 + "AB"}, {{1, 76, 77, 5}}},
        LineCase{"position 79 looks back at position 77",
                 {x76 + "AB5"}, {x76 + "A"}, {{1, 77, 78, 5}}},
        LineCase{"a line of 78 leaves column 78 blank", {x76 + "yz"}, {x76 + "y"}, {}},
        LineCase{"a longer line shows its 79th character and runs on",
                 {x76 + "yz9!!", "next"}, {x76 + "y9", "!!", "next"}, {}},
        LineCase{"a line of 79 leaves the next row empty",
                 {x76 + "yz9", "next"}, {x76 + "y9", "", "next"}, {}},
        LineCase{"CR takes no position", {"a\r\rb AB\r7"}, {"ab AB"}, {{1, 4, 5, 7}}},
        LineCase{"Ctrl-Z ends the file", {"ab\x1A" "cd", "ef"}, {"ab", "", ""}, {}}),
    // clang-format on
    [](const testing::TestParamInfo<LineCase>& param_info) {
        // gtest accepts only letters, digits and underscores in names, so every other character
        // becomes '_'.
        std::string name;
        for (char ch : std::string(param_info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(HelpPage, AtEndWhenThePageReachesTheEndOfTheFile) {
    // Twelve lines of 78 characters plus CR LF give 12 × 80 = 960 bytes, which is one page.
    std::string full = lines(std::vector<std::string>(12, std::string(78, 'a')));
    ASSERT_EQ(full.size(), 960u);
    struct Case {
        const char* what;
        std::string rest;
        bool at_end;
    } cases[] = {
        {"exactly one page", full, true},
        {"a page and more", full + full, false},
        {"a short last page", lines({"only", "two"}), true},
        {"nothing: a page past the end", "", true},
        // clang-format off
        {"Ctrl-Z as the last byte", "abc\x1A", true},
        {"Ctrl-Z before more bytes", "abc\x1A" "def", false},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(read_help_page(c.rest).at_end, c.at_end) << c.what;
}

TEST(HelpPage, ShortPageLeavesTheRestBlank) {
    HelpPage page = read_help_page(lines({"only", "two"}) + "three");
    EXPECT_EQ(shown(page, 3), padded("three"));
    for (int row = 4; row <= 12; ++row) EXPECT_EQ(shown(page, row), padded("")) << row;
    EXPECT_EQ(page.count, 0);
    EXPECT_FALSE(page.reference_seen);
    EXPECT_EQ(page.rows[11][popup::HELP_ROW_WIDTH], '\0');
}

// Row r uses code 'c'+r, which gives target r+9. The 30th reference is the third on row 10: it
// covers EF in columns 7 to 8 and has code 'm' (109 − 90 = 19).
TEST(HelpPage, ReferencesPastThirtyAreNotEnteredButTheirCodesAreBlank) {
    // 12 rows of 3 references: 36 in all, targets 10, 11, 12, ... by row.
    std::vector<std::string> texts;
    for (int row = 1; row <= 12; ++row) {
        char code = static_cast<char>('c' + row);
        texts.push_back(std::string("AB") + code + "CD" + code + "EF" + code);
    }
    HelpPage page = read_help_page(lines(texts));
    ASSERT_EQ(page.count, popup::MAX_REFERENCES);
    EXPECT_EQ(page.references[30], (HelpReference{10, 7, 8, 19}));
    EXPECT_EQ(page.references[1], (HelpReference{1, 1, 2, 10}));
    for (int row = 1; row <= 12; ++row) EXPECT_EQ(shown(page, row), padded("AB CD EF")) << row;
    EXPECT_TRUE(page.reference_seen);
}

// Page p starts at (p − 1) × 960, so page 3 starts at 1920.
TEST(HelpPage, OffsetsOfPages) {
    EXPECT_EQ(popup::help_page_offset(1), 0);
    EXPECT_EQ(popup::help_page_offset(3), 1920);
    EXPECT_EQ(popup::help_page_offset(255), 254 * 960);
}

}  // namespace
