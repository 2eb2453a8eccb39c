// The child's screen kept in memory: what a program's bytes make of its cells, the
// cursor, the two screens, its size, its look and the replies the terminal owes.
#include <gtest/gtest.h>

#include <string>

#include "host/virtual_screen.h"
#include "screen_text.h"

namespace {

using test_support::row_text;

// A screen after the bytes.
struct Fed {
    host::VirtualScreen screen;
    explicit Fed(std::string_view bytes) { screen.feed(bytes); }
    std::string row(int r) const { return row_text(screen.frame(), r); }
    const terminal::Cell& cell(int r, int c) const { return screen.frame().at(r, c); }
    // The cell as the PC reads it: its character and attribute.
    terminal::Cell pc_cell(int r, int c) const { return {cell(r, c).ch, cell(r, c).attr}; }
};

// A screen of that size as it starts: blank in the terminal's default colours.
terminal::Frame blank_frame(int rows = terminal::FRAME_ROWS, int cols = terminal::FRAME_COLUMNS) {
    // Every cell is a space with attribute 0x07 and the default style. This is how a new screen,
    // and each entry to the alternate screen, looks.
    return terminal::Frame(rows, cols, terminal::Cell{U' ', 0x07, terminal::Style{}});
}

// "line N" for N from first to first+count-1. Each line ends in CR LF, which leaves the cursor at
// column 0 of the next row.
std::string numbered_lines(int first, int count) {
    std::string bytes;
    for (int i = first; i < first + count; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(VirtualScreen, StartsBlankInTheTerminalsColours) {
    host::VirtualScreen screen;
    EXPECT_EQ(screen.frame(), blank_frame());
    EXPECT_EQ(screen.cursor(), (terminal::Cursor{0, 0, true}));
}

TEST(VirtualScreen, TextWrapsAtTheRightEdge) {
    // The 85 x's after "hello" fill row 1 and wrap. Five are left on row 2, with the cursor after
    // them.
    Fed fed("hello\r\n" + std::string(85, 'x'));
    EXPECT_EQ(fed.row(0), "hello");
    EXPECT_EQ(fed.row(1), std::string(80, 'x'));
    EXPECT_EQ(fed.row(2), "xxxxx");
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{2, 5, true}));
}

// Letters written with combining marks (as text pasted from some systems comes) are
// the one character they compose to; marks that compose with nothing leave the base
// as the character, and are kept to be drawn after it.
TEST(VirtualScreen, CombiningMarksComposeIntoTheirLetter) {
    // o with U+0338 has no composed form, so the mark stays with that cell. и with the breve
    // composes to й.
    Fed fed("e\u0301 a\u0308 s\u030C C\u0327 o\u0338 \u0438\u0306");
    EXPECT_EQ(fed.row(0), "é ä š Ç o й");
    EXPECT_EQ(fed.cell(0, 0).marks[0], 0u) << "é has no mark left";
    EXPECT_EQ(fed.cell(0, 8).marks[0], U'\u0338');

    Fed stressed("\u043C\u043E\u043B\u043E\u043A\u043E\u0301 \U0001F468\u200D\U0001F469");  // молоко́, a family
    EXPECT_EQ(stressed.cell(0, 5).ch, U'\u043E');
    EXPECT_EQ(stressed.cell(0, 5).marks[0], U'\u0301') << "the stress mark is kept";
    EXPECT_EQ(stressed.cell(0, 7).marks[0], 0u) << "a joiner would change the width: left out";
}

TEST(VirtualScreen, LineFeedsAtTheBottomScrollTheScreenUp) {
    Fed fed(numbered_lines(0, 30));
    EXPECT_EQ(fed.row(0), "line 6");
    EXPECT_EQ(fed.row(23), "line 29");
    EXPECT_EQ(fed.row(24), "");
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{24, 0, true}));
    // Lines scrolled in take the background of the pen, as xterm's do.
    fed.screen.feed("\x1b[44m\n");
    EXPECT_EQ(fed.row(22), "line 29");
    // The blue background sits in the high nibble (1) and the default white in the low (7), giving
    // 0x17.
    EXPECT_EQ(fed.pc_cell(24, 40), (terminal::Cell{U' ', 0x17}));
}

TEST(VirtualScreen, ScrollRegionMovesOnlyItsRows) {
    // Rows 5 to 10 (1-based) scroll; the rest stay.
    Fed up(numbered_lines(0, 24) + "\x1b[5;10r\x1b[10;1H\n");
    EXPECT_EQ(up.row(3), "line 3");
    EXPECT_EQ(up.row(4), "line 5");
    EXPECT_EQ(up.row(8), "line 9");
    EXPECT_EQ(up.row(9), "");
    EXPECT_EQ(up.row(10), "line 10");

    Fed down(numbered_lines(0, 24) + "\x1b[5;10r\x1b[5;1H\x1bM");  // reverse index at the region's top
    EXPECT_EQ(down.row(4), "");
    EXPECT_EQ(down.row(5), "line 4");
    EXPECT_EQ(down.row(9), "line 8");
    EXPECT_EQ(down.row(10), "line 10");
}

TEST(VirtualScreen, PartsOfRowsMoveAndBlank) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"insert characters", "abcdef\x1b[1;3H\x1b[2@", {"ab  cdef"}},
        {"delete characters", "abcdef\x1b[1;2H\x1b[2P", {"adef"}},
        {"erase to the end of the line", "abcdef\x1b[1;4H\x1b[K", {"abc"}},
        {"erase to the start of the line", "abcdef\x1b[1;4H\x1b[1K", {"    ef"}},
        {"erase characters", "abcdef\x1b[1;2H\x1b[3X", {"a   ef"}},
        {"erase the screen", "abc\r\ndef\x1b[2J", {"", ""}},
        {"delete a line", "a\r\nb\r\nc\x1b[1;1H\x1b[M", {"b", "c", ""}},
        {"insert a line", "a\r\nb\r\nc\x1b[2;1H\x1b[L", {"a", "", "b", "c"}},
        // Left and right margins: the scroll moves part of each row.
        {"scroll within margins", "abcd\r\nefgh\x1b[?69h\x1b[2;3s\x1b[1;2r\x1b[2;2H\n", {"afgd", "e  h"}},
    };
    for (const Case& c : cases) {
        Fed fed(c.bytes);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(fed.row(static_cast<int>(r)), c.rows[r]) << c.what << ", row " << r;
    }
}

TEST(VirtualScreen, ErasedCellsTakeThePensBackground) {
    Fed fed("abcdef\x1b[1;3H\x1b[33;41;7m\x1b[K");
    // The erase starts at the cursor, column 2 (0-based), so the 'b' in column 1 keeps its
    // attribute.
    EXPECT_EQ(fed.pc_cell(0, 1), (terminal::Cell{U'b', 0x07}));
    EXPECT_EQ(fed.pc_cell(0, 2), (terminal::Cell{U' ', 0x46}));  // brown on red: reverse is for text alone
    EXPECT_EQ(fed.pc_cell(0, 79), (terminal::Cell{U' ', 0x46}));
}

// The background goes in the high nibble and the foreground in the low, so 30;47 gives 0x70. Bold
// brightens the foreground (1;31 gives 0x0C), and reverse swaps the nibbles (31;44;7 gives 0x41;
// 1;7 gives 0xF0). Blink alone leaves 0x07, while a bright background sets the top bit (104 gives
// 0x97). 256-colour and RGB values come down to one of the sixteen, as the cases show.
TEST(VirtualScreen, ColoursBecomePcAttributes) {
    struct Case {
        const char* sgr;
        std::uint8_t attr;
    };
    const Case cases[] = {
        {"", 0x07},
        {"0", 0x07},
        {"31", 0x04},
        {"32", 0x02},
        {"33", 0x06},
        {"34", 0x01},
        {"35", 0x05},
        {"36", 0x03},
        {"30;47", 0x70},
        {"44", 0x17},
        {"91", 0x0C},
        {"94", 0x09},
        {"104", 0x97},
        {"1", 0x0F},
        {"1;31", 0x0C},
        {"31;1", 0x0C},
        {"1;22", 0x07},
        {"7", 0x70},
        {"1;7", 0xF0},
        {"31;44;7", 0x41},
        {"31;39", 0x07},
        {"44;49", 0x07},
        {"5", 0x07},
        {"38;5;1", 0x04},
        {"38;5;12", 0x09},
        {"38;5;16", 0x00},
        {"38;5;21", 0x01},
        {"38;5;196", 0x04},
        {"38;5;231", 0x0F},
        {"38;5;244", 0x07},
        {"48;5;226", 0xE7},
        {"38;2;255;255;255", 0x0F},
        {"38;2;170;85;0", 0x06},
        {"48;2;0;0;160", 0x17},
    };
    for (const Case& c : cases) {
        // Each case starts on a fresh screen and writes one X at (0,0) with that pen.
        Fed fed(std::string("\x1b[") + c.sgr + "mX");
        EXPECT_EQ(fed.cell(0, 0).ch, U'X');
        EXPECT_EQ(fed.cell(0, 0).attr, c.attr) << "SGR " << c.sgr;
    }
}

TEST(VirtualScreen, CellsKeepTheStyleTheProgramWrote) {
    using terminal::Colour;
    namespace flag = terminal::style_flag;
    struct Case {
        const char* sgr;
        terminal::Style style;
    };
    // A bright colour such as 94 is stored as indexed colour 12, not as its SGR code.
    const Case cases[] = {
        {"0", {}},
        {"38;2;255;128;0", {Colour::rgb(255, 128, 0), {}, 0, terminal::Underline::NONE}},
        {"38;5;208;48;5;17", {Colour::indexed(208), Colour::indexed(17), 0, terminal::Underline::NONE}},
        {"1;31", {Colour::indexed(1), {}, flag::BOLD, terminal::Underline::NONE}},
        {"3;9;7", {{}, {}, flag::ITALIC | flag::STRIKE | flag::REVERSE, terminal::Underline::NONE}},
        {"4", {{}, {}, 0, terminal::Underline::SINGLE}},
        {"21", {{}, {}, 0, terminal::Underline::DOUBLE}},
        {"4:3", {{}, {}, 0, terminal::Underline::CURLY}},
        {"5;94", {Colour::indexed(12), {}, flag::BLINK, terminal::Underline::NONE}},
    };
    for (const Case& c : cases) {
        // The X moves the cursor to column 1, so \x1b[K erases from there. Cell 1 shows what an
        // erase takes from the pen.
        Fed fed(std::string("\x1b[") + c.sgr + "mX\x1b[K");
        EXPECT_EQ(fed.cell(0, 0).style, c.style) << "SGR " << c.sgr;
        terminal::Style erased{c.style.foreground, c.style.background, 0, terminal::Underline::NONE};
        EXPECT_EQ(fed.cell(0, 1).style, erased) << "erased after SGR " << c.sgr << ": its colours alone";
    }
}

TEST(VirtualScreen, ResizedKeepsTheCursorsRowInSight) {
    Fed fed(numbered_lines(0, 30) + "$ ");  // the cursor on the last row, "line 5" on the first
    fed.screen.resize({40, 120});
    EXPECT_EQ(fed.screen.size(), (terminal::TerminalSize{40, 120}));
    EXPECT_EQ(fed.screen.frame().size(), (terminal::TerminalSize{40, 120}));
    EXPECT_EQ(fed.row(0), "line 6");
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{24, 2, true}));
    // Row 40, column 110 (1-based) is (39,109); "far" leaves the cursor in column 112.
    fed.screen.feed("\x1b[40;110Hfar");
    EXPECT_EQ(fed.row(39), std::string(109, ' ') + "far");

    fed.screen.resize({25, 80});  // the rows above the cursor go; the cursor's row stays
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{24, 79, true}));
    EXPECT_EQ(fed.row(0), "line 21");
}

// look() carries the cursor style from CSI n SP q and the title from OSC 2 or 0, ended by BEL or
// by ESC backslash. An empty style argument resets it to 0. The private-marked 5 and the value 7
// set no style.
TEST(VirtualScreen, LookFollowsTheProgramsCursorStyleAndTitle) {
    host::VirtualScreen screen;
    EXPECT_EQ(screen.look(), terminal::TerminalLook{});
    auto before = screen.changes();
    screen.feed("\x1b]2;vim: notes.txt\a\x1b[5 q");
    EXPECT_EQ(screen.look(), (terminal::TerminalLook{5, "vim: notes.txt"}));
    EXPECT_GT(screen.changes(), before);
    screen.feed("\x1b]0;bash\x1b\\\x1b[ q");
    EXPECT_EQ(screen.look(), (terminal::TerminalLook{0, "bash"}));
    screen.feed("\x1b[?5 q\x1b[7 q");  // not a cursor style
    EXPECT_EQ(screen.look().cursor_style, 0);
}

TEST(VirtualScreen, AlternateScreenComesBlankAndLeavesThePrimaryAsItWas) {
    // Entering ?1049h shows a blank screen. Leaving restores the primary cells and the cursor from
    // before, (0,7) after "primary". Entering again is blank once more, not the earlier alternate
    // text.
    Fed fed("primary\x1b[?1049h");
    EXPECT_EQ(fed.screen.frame(), blank_frame());
    fed.screen.feed("\x1b[5;5Halternate");
    EXPECT_EQ(fed.row(4), "    alternate");

    fed.screen.feed("\x1b[?1049l");
    EXPECT_EQ(fed.row(0), "primary");
    EXPECT_EQ(fed.row(4), "");
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{0, 7, true}));

    fed.screen.feed("\x1b[?1049h");
    EXPECT_EQ(fed.screen.frame(), blank_frame());
}

TEST(VirtualScreen, WideCharacterLeavesItsRightHalfBlank) {
    // U+4E2D takes two columns: its right half becomes a blank cell and the cursor moves on by
    // two.
    Fed fed(
        "\xe4\xb8\xad"
        "x");  // U+4E2D, then x
    EXPECT_EQ(fed.cell(0, 0).ch, U'\u4E2D');
    EXPECT_EQ(fed.cell(0, 1).ch, U' ');
    EXPECT_EQ(fed.cell(0, 2).ch, U'x');
    EXPECT_EQ(fed.screen.cursor().col, 3);
}

TEST(VirtualScreen, CursorHidesAndShows) {
    // \x1b[3;7H counts from 1, so the cursor lands on (2,6).
    Fed fed("\x1b[3;7H\x1b[?25l");
    EXPECT_EQ(fed.screen.cursor(), (terminal::Cursor{2, 6, false}));
    fed.screen.feed("\x1b[?25h");
    EXPECT_TRUE(fed.screen.cursor().visible);
}

TEST(VirtualScreen, ChangesCountOnlyWhatShows) {
    // changes() rises only for something visible. A pen colour alone leaves it, and so does moving
    // to (0,1) when the "a" had already left the cursor there. Hiding the cursor counts.
    host::VirtualScreen screen;
    auto before = screen.changes();
    screen.feed("\x1b[31m");  // a pen alone changes nothing on the screen
    EXPECT_EQ(screen.changes(), before);
    screen.feed("a");
    EXPECT_GT(screen.changes(), before);
    before = screen.changes();
    screen.feed("\x1b[1;2H");  // the cursor was there already
    EXPECT_EQ(screen.changes(), before);
    screen.feed("\x1b[?25l");
    EXPECT_GT(screen.changes(), before);
}

TEST(VirtualScreen, AnswersQueriesOnce) {
    // feed queues the replies, and take_replies hands them over and empties the queue. The
    // position report gives row;column from 1, so (2,4) is reported as 3;5.
    host::VirtualScreen screen;
    screen.feed("\x1b[3;5H\x1b[6n");
    EXPECT_EQ(screen.take_replies(), "\x1b[3;5R");
    EXPECT_EQ(screen.take_replies(), "");

    screen.feed("\x1b[c");
    std::string attributes = screen.take_replies();
    EXPECT_TRUE(attributes.starts_with("\x1b[?") && attributes.ends_with("c")) << attributes;
}

}  // namespace
