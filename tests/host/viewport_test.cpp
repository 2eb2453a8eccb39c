// The PC's 80 x 25 block on screens of every size, around the cursor.
#include <gtest/gtest.h>

#include "host/viewport.h"

namespace {

using host::Origin;

// The origin is the block's top-left cell on the screen. Cursor (35,100) gives (35-24, 100-79) =
// (11,21), and the origin never passes the screen size minus 25 x 80. A hidden cursor, or one off
// the screen, keeps last, clamped to the screen: (20,100) on a 30 x 100 screen becomes (30-25,
// 100-80) = (5,20).
TEST(Viewport, TheBlockHoldsTheCursorAsFarUpAndLeftAsItCan) {
    struct Case {
        const char* what;
        terminal::TerminalSize screen;
        terminal::Cursor cursor;
        Origin last;
        Origin origin;
    };
    const Case cases[] = {
        {"80 x 25: the whole screen", {25, 80}, {24, 79, true}, {}, {0, 0}},
        {"a larger screen, the cursor near the top left", {40, 120}, {3, 10, true}, {}, {0, 0}},
        {"the cursor on row 35, column 100", {40, 120}, {35, 100, true}, {}, {11, 21}},
        {"the cursor in the last row and column", {50, 200}, {49, 199, true}, {}, {25, 120}},
        {"the cursor on the block's last row stays in it", {50, 200}, {24, 79, true}, {}, {0, 0}},
        {"one row further moves the block one row", {50, 200}, {25, 80, true}, {}, {1, 1}},
        {"a cursor back up takes the block back up", {50, 200}, {2, 2, true}, {20, 100}, {0, 0}},
        {"a hidden cursor leaves the block where it was", {50, 200}, {2, 2, false}, {20, 100}, {20, 100}},
        {"where it was, kept on a screen that shrank", {30, 100}, {2, 2, false}, {20, 100}, {5, 20}},
        {"a cursor beyond the screen is as hidden", {40, 120}, {45, 10, true}, {3, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        Origin got = host::viewport_origin(c.screen, c.cursor, c.last);
        EXPECT_EQ(got.row, c.origin.row) << c.what;
        EXPECT_EQ(got.col, c.origin.col) << c.what;
    }
}

// view_of cuts a window of the terminal's size out of the frame at the origin. It moves the cursor
// into window coordinates: (30,100) minus (15,40) is (15,60). With origin (0,0) the cursor is left
// as it was.
TEST(Viewport, AFrameLargerThanTheTerminalKeepsTheBlockInSight) {
    terminal::Frame frame(40, 120);
    frame.at(39, 119).ch = U'z';
    frame.at(15, 40).ch = U'a';
    terminal::Cursor cursor{30, 100, true};
    terminal::Frame shown = host::view_of(frame, {25, 80}, {15, 40}, cursor);
    EXPECT_EQ(shown.size(), (terminal::TerminalSize{25, 80}));
    EXPECT_EQ(shown.at(0, 0).ch, U'a');
    EXPECT_EQ(cursor, (terminal::Cursor{15, 60, true}));

    cursor = {30, 100, true};
    shown = host::view_of(frame, {30, 100}, {0, 0}, cursor);
    EXPECT_EQ(shown.size(), (terminal::TerminalSize{30, 100}));
    EXPECT_EQ(cursor, (terminal::Cursor{30, 100, true})) << "the top left: the block is in sight there";
}

}  // namespace
