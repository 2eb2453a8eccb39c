// Text mode on the rig: the walk from word to word, the simulated hot key, the
// Right arrows past a word, the end of the walk, and an erase armed together with
// a walk.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "pc/bios_data.h"
#include "pump_rig.h"

namespace {

using popup_test::PumpRig;

constexpr pc::KeyCode RIGHT = 0x4D00;
constexpr std::uint16_t SIMULATED_HOT_KEY = 0x0006;  // Left Shift and Ctrl held

class TextMode : public testing::Test {
protected:
    TextMode() { r.program.config.text_mode = 1; }

    bool hot_key_sent() const { return r.rig.pc.keyboard_flags() == SIMULATED_HOT_KEY; }
    // What the dialog does first when the simulated hot key opened it.
    void open_dialog() { r.rig.pc.set_keyboard_flags(0); }

    PumpRig r;
};

TEST_F(TextMode, WalkStepsEverySecondTickUntilALetterThenTheHotKeyFollows) {
    r.app.show(0, 0, "   word");
    r.pump.walk_pending = 1;
    r.pump.walk_armed = 1;
    r.tick(10);
    EXPECT_FALSE(hot_key_sent());
    r.tick(1);
    EXPECT_TRUE(hot_key_sent());
    const std::vector<popup_test::ReadKey> expected = {{2, RIGHT}, {4, RIGHT}, {6, RIGHT}};
    EXPECT_EQ(r.app.log(), expected);
    EXPECT_EQ(r.app.cursor_col(), 3);
    EXPECT_EQ(r.program.config.text_mode, 1);
}

TEST_F(TextMode, ReplacesWordAfterWordAndEndsAtTheEndOfTheText) {
    r.app.show(0, 0, "one two.");
    r.app.end_text_at(0, 8);
    ASSERT_TRUE(r.capture());
    r.accept("ONE");
    ASSERT_TRUE(r.tick_until([&] { return hot_key_sent(); }, 100));
    EXPECT_EQ(r.rig.row_text(0, 0, 9), "ONE two. ");
    EXPECT_EQ(r.app.cursor_col(), 4);

    open_dialog();
    ASSERT_TRUE(r.capture());
    r.accept("TWO");
    ASSERT_TRUE(r.tick_until([&] { return r.program.config.text_mode == 0; }, 100));
    EXPECT_EQ(r.rig.row_text(0, 0, 9), "ONE TWO. ");
    EXPECT_EQ(r.program.config.dict_mode, 1);
    EXPECT_EQ(r.app.cursor_col(), 8);
    EXPECT_EQ(r.pump.walk_pending, 0);
    EXPECT_EQ(r.pump.walk_steps, 0);
    r.tick(20);
    EXPECT_FALSE(hot_key_sent());
}

struct CursorCase {
    const char* name;
    std::string line;
    int cursor_col;
    std::string result;    // accepted text; empty: the dialog was cancelled
    std::string expected;  // the line afterwards
    int next_col;          // where the walk stops, on the next word
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class AfterDialog : public TextMode, public testing::WithParamInterface<CursorCase> {};

// The user's own pop-up key may open a dialog with the cursor after the word; the
// dialog then arms the walk together with the erase, and the walk waits until the
// Backspaces have removed exactly the captured word.
TEST_P(AfterDialog, ReplacesOrSkipsTheCapturedWordThenWalksToTheNext) {
    const CursorCase& c = GetParam();
    r.app.show(0, 0, c.line);
    r.app.place_cursor(0, c.cursor_col);
    ASSERT_TRUE(r.capture());
    if (c.result.empty()) r.cancel_in_text_mode();
    else r.accept(c.result);
    ASSERT_TRUE(r.tick_until([&] { return hot_key_sent(); }, 100));
    EXPECT_EQ(r.rig.row_text(0, 0, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_EQ(r.app.cursor_col(), c.next_col);
}

// clang-format off
const CursorCase AFTER_DIALOG_CASES[] = {
    // name                             line        cursor result  line afterwards  walk stops
    {"AcceptedCursorOnWord",            "one two",  1,     "ONE",  "ONE two",       4},
    {"AcceptedCursorOnBlankAfterWord",  "one two",  3,     "ONE",  "ONE two",       4},
    {"AcceptedCursorOnStopAfterWord",   "one. two", 3,     "ONE",  "ONE. two",      5},
    {"AcceptedCursorOnBlankAfterStop",  "one. two", 4,     "ONE.", "ONE. two",      6},
    {"CancelledCursorOnFirstLetter",    "one two",  0,     "",     "one two",       4},
    {"CancelledCursorInsideWord",       "one two",  1,     "",     "one two",       4},
    {"CancelledWordBeforeStop",         "one. two", 0,     "",     "one. two",      5},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TextMode, AfterDialog, testing::ValuesIn(AFTER_DIALOG_CASES),
                         popup_test::case_name<CursorCase>);

struct WalkEndCase {
    const char* name;
    std::string line;
    int start_col;
    int end_col;  // the last cell the application's cursor can reach on row 0; -1: none
    bool text_mode_ends;
    int final_row, final_col;
};

void PrintTo(const WalkEndCase& c, std::ostream* os) { *os << c.name; }

class WalkEnd : public TextMode, public testing::WithParamInterface<WalkEndCase> {};

TEST_P(WalkEnd, EndsTextModeOnlyWhenTheCursorCannotGoOn) {
    const WalkEndCase& c = GetParam();
    r.app.show(0, 0, c.line);
    if (c.end_col >= 0) r.app.end_text_at(0, c.end_col);
    r.app.place_cursor(0, c.start_col);
    r.pump.walk_pending = 1;
    r.pump.walk_armed = 1;
    r.tick_until([&] { return r.program.config.text_mode == 0 || hot_key_sent(); }, 400);
    EXPECT_EQ(r.program.config.text_mode == 0, c.text_mode_ends);
    EXPECT_EQ(r.program.config.dict_mode == 1, c.text_mode_ends);
    EXPECT_EQ(r.app.cursor_row(), c.final_row);
    EXPECT_EQ(r.app.cursor_col(), c.final_col);
}

// clang-format off
const WalkEndCase WALK_END_CASES[] = {
    // A Right arrow that left the cursor in place: the text ends there.
    {"CursorStopsAtTheEndOfTheText", "one",      3, 5,  true,  0, 5},
    // More than 160 Right arrows without a letter: cell 161 is row 2, column 1.
    {"NoLetterWithinTheWalkLimit",   "",         0, -1, true,  2, 1},
    // A walk that starts where an earlier one (or none) last stood can still move.
    {"StartAtTheTopLeftOnANumber",   "1. Intro", 0, -1, false, 0, 3},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TextMode, WalkEnd, testing::ValuesIn(WALK_END_CASES), popup_test::case_name<WalkEndCase>);

}  // namespace
