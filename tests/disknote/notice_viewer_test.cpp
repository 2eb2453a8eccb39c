// The notice viewer on the emulated PC: its screen, the command keys, the escapes.
#include <gtest/gtest.h>

#include "disknote/notice_block.h"
#include "notice_fixture.h"

namespace {

using disknote_test::Viewer;

std::string numbered_line(int n) { return "line " + std::to_string(n); }

std::vector<std::string> numbered_lines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back(numbered_line(n));
    return lines;
}

// Rows read back as 80 columns, so `text` must be at most 80 characters.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(NoticeBlock, HoldsTheTextWithItsLineTable) {
    auto block = disknote::make_notice_block("ab\r\n\r\ncde\r\n");
    disknote::NoticeBlock notice(block);
    EXPECT_EQ(notice.text_length(), 11);
    EXPECT_EQ(notice.line_count(), 4);
    // The text of 11 bytes begins at address 6, and its line table starts right after it, at 17.
    EXPECT_EQ(notice.table_address(), 6 + 11);
    // Each line starts where the last one ended: "ab" CR LF starts at 6, the empty line at 6 + 4 =
    // 10 and "cde" at 10 + 2 = 12. The final entry, 12 + 5 = 17, marks the end of the text.
    const std::uint16_t table[] = {6, 10, 12, 17};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(notice.line_table(i), table[i]) << i;
    EXPECT_EQ(notice.at(17), '\r') << "past the text reads as a line end";
}

TEST(NoticeBlock, TheDeliveredNoticeIsTwentyThreeLinesWithCrLf) {
    disknote::NoticeBlock notice(disknote::delivered_notice_block());
    // The table has 24 entries for 23 lines, with the last entry marking the end.
    ASSERT_EQ(notice.line_count(), 24);
    auto text = notice.text();
    EXPECT_EQ(notice.table_address(), disknote::TEXT_ADDRESS + text.size());
    for (int line = 0; line < 23; ++line) {
        std::uint16_t next = notice.line_table(line + 1);
        EXPECT_EQ(notice.at(next - 2u), '\r') << line;
        EXPECT_EQ(notice.at(next - 1u), '\n') << line;
    }
    EXPECT_EQ(text[0], '~') << "the text begins with its colour";
}

TEST(NoticeViewer, ShowsBannerNoticeAndStatusLine) {
    Viewer v;
    EXPECT_EQ(v.rig.row(0), padded("    disknote  -  the notice of this distribution, from the dravimol project"));
    EXPECT_EQ(v.rig.attr_at(0, 0), 0x0F);
    EXPECT_EQ(v.rig.row_text(1, 0, 2), "╔═");
    EXPECT_EQ(v.rig.row_text(1, 77, 3), "╗  ");
    EXPECT_EQ(v.rig.attr_at(1, 0), 0x0C);
    EXPECT_NE(v.rig.row(23).find("╚"), std::string::npos);
    EXPECT_EQ(v.rig.row(24), " Esc=Quit     PgUp=Page Up PgDn=Page Down Home=Top End=Bottom   0001         001");
    EXPECT_EQ(v.rig.attr_at(24, 0), 0x0F);
}

// The delivered notice has 23 lines, exactly rows 1 to 23, so no key has anything to scroll.
TEST(NoticeViewer, EveryScrollKeyLeavesTheDeliveredNoticeAtLineOne) {
    Viewer v;
    std::string first_row = v.rig.row(1);
    for (const char* key : {"PgUp", "PgDn", "Up", "Down", "End", "Home"}) {
        v.press(key);
        EXPECT_EQ(v.status_line_number(), "0001") << key;
        EXPECT_EQ(v.rig.row(1), first_row) << key;
    }
}

TEST(NoticeViewer, ColumnOffsetMovesInStepsOfTwentyUpTo1020) {
    struct Case {
        std::vector<std::pair<const char*, int>> presses;
        const char* column;
    };
    // Each Right adds 20 to the offset, and the status shows the offset plus 1. 51 presses reach
    // the cap of 1020, shown as "021". One Left from there gives 1000 + 1, shown as "001". With
    // these three lines, Home and End both bring the column back to 1.
    const Case cases[] = {
        {{{"Left", 1}}, "001"},
        {{{"Right", 1}}, "021"},
        {{{"Right", 52}}, "021"},  // held at 1020: 1021 shows its last three digits
        {{{"Right", 52}, {"Left", 1}}, "001"},
        {{{"Right", 3}, {"Home", 1}}, "001"},
        {{{"Right", 3}, {"End", 1}}, "001"},
    };
    for (const Case& c : cases) {
        Viewer v(numbered_lines(3));
        for (const auto& [key, times] : c.presses) v.press(key, times);
        EXPECT_EQ(v.status_column_number(), c.column) << c.presses.front().first << " x" << c.presses.front().second;
    }
}

TEST(NoticeViewer, ALineShorterThanTheOffsetShowsEmpty) {
    std::string long_line;
    for (int i = 0; i < 100; ++i) long_line += static_cast<char>('a' + i % 26);
    // After one Right the offset is 20. "short" is shorter than that and shows empty, the
    // 100-letter line shows its characters 20 to 99, and the 20 x's end exactly at the offset.
    Viewer v({"short", long_line, std::string(20, 'x')});
    v.press("Right");
    EXPECT_EQ(v.rig.row(1), padded(""));
    EXPECT_EQ(v.rig.row(2), long_line.substr(20, 80));
    EXPECT_EQ(v.rig.row(3), padded("")) << "a line of exactly the offset";
}

TEST(NoticeViewer, ColourEscapes) {
    struct Case {
        const char* line;
        const char* shown;
        std::uint8_t first_attr;
    };
    const Case cases[] = {
        {"a~~b", "a~b", 0x07}, {"~xy", "~xy", 0x07},  {"ab~", "ab~", 0x07},
        {"~1Fab", "ab", 0x1F}, {"~4eab", "ab", 0x4E}, {"~1zab", "1zab", 0x07},  // a lone digit after "~" is text
        {"~~1F", "~1F", 0x07},
    };
    for (const Case& c : cases) {
        // The "~07" line sets the colour before the line under test, so 07h is the colour that
        // carries into it.
        Viewer v({"~07", c.line});
        EXPECT_EQ(v.rig.row(2), padded(c.shown)) << c.line;
        EXPECT_EQ(v.rig.attr_at(2, 0), c.first_attr) << c.line;
    }
}

TEST(NoticeViewer, TheColourCarriesOverAndHomeTakesItAgainFromTheText) {
    Viewer v({"~1Fone", "~4Etwo"});
    // Both lines are short, so this cell is only ever cleared, never written. Its colour shows
    // which colour the last redraw cleared with.
    auto cleared_attr = [&v] { return v.rig.attr_at(5, 50); };
    EXPECT_EQ(cleared_attr(), 0x1F) << "the start takes the leading escape";
    v.press("Left");
    EXPECT_EQ(cleared_attr(), 0x4E) << "a redraw clears with the colour the last line left";
    v.press("Home");
    EXPECT_EQ(cleared_attr(), 0x1F);
    v.press("Down");  // nothing to scroll: only the status line again
    v.press("PgUp");  // at the top: nothing at all
    v.press("Up");
    EXPECT_EQ(cleared_attr(), 0x1F) << "no redraw";
    v.press("PgDn");
    EXPECT_EQ(cleared_attr(), 0x4E) << "PgDn redraws even at the end";
}

TEST(NoticeViewer, ScrollsALongText) {
    struct Case {
        std::vector<const char*> keys;
        const char* line_number;
        int first_line;  // the line shown on row 1, from 1
    };
    const Case cases[] = {
        {{"Down"}, "0002", 2},      {{"Down", "Down", "Up"}, "0002", 2}, {{"Up"}, "0001", 1},
        {{"PgDn"}, "0008", 8},  // 30 lines: the last page starts at line 8
        {{"End"}, "0008", 8},       {{"End", "Down"}, "0008", 8},        {{"End", "PgUp"}, "0001", 1},
        {{"End", "Up"}, "0007", 7}, {{"End", "Home"}, "0001", 1},
    };
    for (const Case& c : cases) {
        Viewer v(numbered_lines(30));
        std::string keys;
        for (const char* key : c.keys) {
            v.press(key);
            keys += std::string(key) + " ";
        }
        EXPECT_EQ(v.status_line_number(), c.line_number) << keys;
        // Every shown row, 1 to 23, must hold the right line, not just the first.
        for (int row = 1; row <= 23; ++row)
            ASSERT_EQ(v.rig.row(row), padded(numbered_line(c.first_line + row - 1))) << keys << "row " << row;
    }
}

TEST(NoticeViewer, OtherKeysAreIgnoredAndEscEnds) {
    Viewer v(numbered_lines(30));
    for (const char* key : {"a", "Enter", "F1", "Space", "Down"}) v.press(key);
    EXPECT_EQ(v.status_line_number(), "0002");
    EXPECT_FALSE(v.rig.finished());
    v.press("Esc");
    EXPECT_TRUE(v.rig.finished());
    EXPECT_EQ(v.rig.row(1), padded("line 2")) << "the screen keeps what it shows";
}

}  // namespace
