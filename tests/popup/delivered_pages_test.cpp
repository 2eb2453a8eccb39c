// The delivered help and grammar files, as the build lays them out: every page
// reads back in the fixed layout, and every reference leads to a page of the file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "encoding/r_set_map.h"
#include "popup/help_page.h"

namespace {

// Reads the whole delivered file in binary mode, so the CR LF pairs that the line check relies on
// are kept; a file that cannot be opened gives an empty string, which the first size assertion
// below then rejects.
std::string delivered(const std::string& name) {
    std::ifstream in(std::string(DRAVIMOL_DIST_DIR) + "/dravimol/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DeliveredPages : public testing::TestWithParam<const char*> {};

TEST_P(DeliveredPages, EveryPageReadsBackAndEveryReferenceLeadsToAPage) {
    std::string file = delivered(GetParam());
    // Four pages is the least a file may hold, and a trailing part-page fails the second check, so
    // pages counts whole pages only.
    ASSERT_GE(file.size(), 4u * popup::HELP_PAGE_SIZE) << "a contents page and at least three more";
    ASSERT_EQ(file.size() % popup::HELP_PAGE_SIZE, 0u);
    const int pages = static_cast<int>(file.size() / popup::HELP_PAGE_SIZE);
    // Every line is 78 text bytes followed by CR LF, so the two bytes at offset 78 of each line
    // must be exactly "\r\n".
    for (std::size_t line = 0; line < file.size() / popup::HELP_LINE_SIZE; ++line)
        ASSERT_EQ(file.substr(line * popup::HELP_LINE_SIZE + 78, 2), "\r\n") << "line " << line + 1;

    std::set<int> targets;
    // Pages are numbered from 1, and each is read from its offset to the end of the file, so
    // at_end may hold on the last page only.
    for (int p = 1; p <= pages; ++p) {
        auto page = popup::read_help_page(std::string_view(file).substr(
            static_cast<std::size_t>(popup::help_page_offset(static_cast<std::uint16_t>(p)))));
        EXPECT_EQ(page.at_end, p == pages) << "page " << p;
        // The table holds entries 1 to count. Each reference must span at least two columns and
        // lead to a page that exists, and every target is gathered for the check below.
        for (int n = 1; n <= page.count; ++n) {
            const popup::HelpReference& r = page.references[static_cast<std::size_t>(n)];
            EXPECT_LE(r.first_column + 1, r.last_column) << "page " << p << " reference " << n;
            EXPECT_GE(r.target, 1) << "page " << p << " reference " << n;
            EXPECT_LE(r.target, pages) << "page " << p << " reference " << n;
            targets.insert(r.target);
        }
    }
    // Page 1 is the contents: it leads to every other page, and they lead back.
    for (int p = 1; p <= pages; ++p) EXPECT_TRUE(targets.count(p)) << "nothing leads to page " << p;
}

INSTANTIATE_TEST_SUITE_P(Files, DeliveredPages,
                         testing::Values("dravimol.hlp", "daneng.grm", "engspa.grm", "gereng.grm", "poreng.grm",
                                         "croeng.grm", "ruseng.cgr", "ruseng.rgr"),
                         [](const testing::TestParamInfo<const char*>& param_info) {
                             // Only the first dot becomes an underscore, which gives names such as
                             // "ruseng_cgr".
                             std::string name = param_info.param;
                             name[name.find('.')] = '_';
                             return name;
                         });

// Mapping every byte of the .rgr file through r_set_to_stored must give the .cgr file byte for
// byte. The final check shows that the mapping really changes bytes, so two equal files could not
// pass.
TEST(DeliveredPages, RussianNotesAreTheSameTextInBothCyrillicSets) {
    std::string set1 = delivered("ruseng.cgr");
    std::string set2 = delivered("ruseng.rgr");
    ASSERT_EQ(set1.size(), set2.size());
    std::string mapped;
    for (char c : set2) mapped += static_cast<char>(encoding::r_set_to_stored(static_cast<std::uint8_t>(c)));
    EXPECT_EQ(set1, mapped);
    EXPECT_NE(set1, set2);
}

}  // namespace
