// Direct console output at the cursor, and standard output.
#include <gtest/gtest.h>

#include "pc/bios_calls.h"
#include "support/rig.h"

TEST(ConsoleOutput, WritesAtTheCursorWithTeletypeControls) {
    struct Case {
        int row, col;
        std::string text;
        int end_row, end_col;
        int beeps;
    };
    // clang-format off
    const Case cases[] = {
        {5, 10, "abc", 5, 13, 0},
        {5, 10, "ab\ncd", 6, 14, 0},   // LF: one row down, same column
        {5, 10, "ab\r\ncd", 6, 2, 0},  // CR returns to column 0
        {5, 10, "\a", 5, 10, 1},       // BEL beeps and writes nothing
        {0, 78, "xyz", 1, 1, 0},       // wraps at the right edge
        {24, 0, "\n", 24, 0, 0},       // scrolls at the bottom
    };
    // clang-format on
    for (const Case& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        pc::bios::set_cursor(rig.pc, c.row, c.col, 0);
        pc::bios::console_write(rig.pc, c.text);
        auto at = pc::bios::get_cursor(rig.pc, 0);
        EXPECT_EQ(at.row, c.end_row) << c.text;
        EXPECT_EQ(at.col, c.end_col) << c.text;
        EXPECT_EQ(rig.pc.beep_count(), c.beeps) << c.text;
        EXPECT_TRUE(rig.stdout_text().empty());
    }
}

TEST(ConsoleOutput, LineFeedKeepsTheColumnOnScreen) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::set_cursor(rig.pc, 3, 4, 0);
    pc::bios::console_write(rig.pc, "\nParlavox\n");
    EXPECT_EQ(rig.row_text(4, 4, 8), "Parlavox");
    EXPECT_EQ(rig.row_text(4, 0, 4), "    ");
}

TEST(StandardOutput, GoesToTheSinkNotTheScreen) {
    rig::Rig rig(rig::Drive::empty);
    rig.pc.write_stdout("hello\n");
    EXPECT_EQ(rig.stdout_text(), "hello\n");
    EXPECT_EQ(rig.row(0), std::string(80, ' '));
}
