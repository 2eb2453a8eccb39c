// The typing pump outside the walk: the pace of erase and typing, Enter marks, a
// full keyboard buffer, whole replacements as the application sees them, and the
// pump held while a pop-up is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "pc/bios_data.h"
#include "pump_rig.h"

namespace {

using popup_test::PumpRig;
using popup_test::ReadKey;

constexpr pc::KeyCode DEL = 0x5300, BACKSPACE = 0x0E08, RIGHT = 0x4D00, ENTER = 0x1C0D;

// A character typed by the pump: scan code 0.
constexpr pc::KeyCode ch(char c) { return static_cast<pc::KeyCode>(static_cast<unsigned char>(c)); }

void set_result(popup::Pump& pump, const std::string& text) {
    std::copy(text.begin(), text.end(), pump.result_text.begin());
    pump.type_count = static_cast<std::uint8_t>(text.size());
}

struct PaceCase {
    const char* name;
    bool text_mode;
    std::uint8_t erase_right, erase_left;  // both 0: typing alone, as right after an erase
    std::string text;
    int ticks;
    std::vector<ReadKey> expected;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const PaceCase PACE_CASES[] = {
    // name, text mode, erase right and left, text, ticks run: the keystrokes read after each tick
    {"EraseThenType", false, 2, 3, "abcde", 30,
     {{2, DEL}, {4, DEL}, {6, BACKSPACE}, {8, BACKSPACE}, {10, BACKSPACE},
      {12, ch('a')}, {12, ch('b')}, {13, ch('c')}, {13, ch('d')}, {14, ch('e')}}},
    {"EraseThenTypeInTextMode", true, 2, 3, "abcde", 27,
     {{2, DEL}, {5, DEL}, {8, BACKSPACE}, {11, BACKSPACE}, {14, BACKSPACE},
      {16, ch('a')}, {18, ch('b')}, {20, ch('c')}, {22, ch('d')}, {24, ch('e')}, {27, RIGHT}}},
    {"EnterMarkPausesSixTicks", false, 0, 0, "abcd^efgh", 30,
     {{2, ch('a')}, {2, ch('b')}, {3, ch('c')}, {3, ch('d')}, {4, ENTER}, {4, ch('e')},
      {10, ch('f')}, {10, ch('g')}, {11, ch('h')}}},
    {"EnterMarkInTextMode", true, 0, 0, "ab^cd", 15,
     {{2, ch('a')}, {4, ch('b')}, {6, ENTER}, {12, ch('c')}, {14, ch('d')}}},
};
// clang-format on

class Pace : public testing::TestWithParam<PaceCase> {};

TEST_P(Pace, KeystrokesReachTheApplicationAtTheirTicks) {
    const PaceCase& c = GetParam();
    PumpRig r;
    r.app.set_editing(false);
    r.program.config.text_mode = c.text_mode;
    r.pump.walk_armed = 1;  // no walk to re-arm: only the pump's own Right arrows show
    r.pump.erase_right = c.erase_right;
    r.pump.erase_left = c.erase_left;
    (c.erase_right || c.erase_left ? r.pump.erase_pending : r.pump.type_pending) = 1;
    set_result(r.pump, c.text);
    r.tick(c.ticks);
    EXPECT_EQ(r.app.log(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(TypePump, Pace, testing::ValuesIn(PACE_CASES), popup_test::case_name<PaceCase>);

// Text that is not a list's (the accent chooser's letter, a Croatian list's Č) holds
// no Enter marks: its '^' is typed as itself.
TEST(TypePump, TextWithoutEnterMarksTypesTheCaretAsItself) {
    PumpRig r;
    r.app.set_editing(false);
    r.pump.type_pending = 1;
    r.pump.enter_marks = 0;
    set_result(r.pump, "a^b^");
    r.tick(10);
    EXPECT_EQ(r.app.log(), (std::vector<ReadKey>{{2, ch('a')}, {2, ch('^')}, {3, ch('b')}, {3, ch('^')}}));
}

TEST(TypePump, AFullKeyboardBufferDropsWhatDoesNotFitAndTypingGoesOn) {
    PumpRig r;
    r.app.set_editing(false);
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123";
    r.pump.type_pending = 1;
    set_result(r.pump, text);
    r.tick_unread(20);  // nobody reads: 30 characters meet a buffer of 15
    EXPECT_EQ(r.pump.type_count, 0);
    EXPECT_EQ(r.pump.type_pending, 0);
    r.tick(5);
    std::vector<ReadKey> expected;
    for (char c : text.substr(0, 15)) expected.push_back({21, ch(c)});
    EXPECT_EQ(r.app.log(), expected);
}

struct ReplaceCase {
    const char* name;
    std::uint8_t video_mode;
    bool auto_mode;
    std::string line;
    int cursor_col;
    std::string result;  // as the dialog hands it over, punctuation included
    std::string expected_line;
    int expected_col;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const ReplaceCase REPLACE_CASES[] = {
    // name                          display                 automatic, line, cursor, result
    //                                                       the line and the cursor afterwards
    {"CursorInsideWord",             pc::COLOUR_TEXT_MODE,   false, "The quick fox.", 5,  "slow",
                                                             "The slow fox.", 8},
    {"CursorInsideWordMono",         pc::MONO_VIDEO_MODE,    false, "The quick fox.", 5,  "slow",
                                                             "The slow fox.", 8},
    {"CursorOnFirstLetter",          pc::COLOUR_TEXT_MODE,   false, "The quick fox.", 4,  "slow",
                                                             "The slow fox.", 8},
    {"CursorOnBlankAfterWord",       pc::COLOUR_TEXT_MODE,   false, "The quick fox.", 9,  "slow",
                                                             "The slow fox.", 8},
    {"CursorAfterWordAndStop",       pc::COLOUR_TEXT_MODE,   false, "The fox. Then",  8,  "renard.",
                                                             "The renard. Then", 11},
    {"AutomaticAfterCommaAndSpace",  pc::COLOUR_TEXT_MODE,   true,  "The quik, ",     10, "quick, ",
                                                             "The quick, ", 11},
};
// clang-format on

class Replace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(Replace, ErasesTheCapturedWordAndTypesTheResultInItsPlace) {
    const ReplaceCase& c = GetParam();
    PumpRig r;
    r.rig.pc.set_video_mode(c.video_mode);
    r.program.config.auto_mode = c.auto_mode;
    r.app.show(3, 0, c.line);
    r.app.place_cursor(3, c.cursor_col);
    ASSERT_TRUE(r.capture());
    r.accept(c.result);
    ASSERT_TRUE(r.tick_until([&] { return r.pump.type_count == 0 && r.pump.erase_pending == 0; }, 100));
    r.tick(2);
    EXPECT_EQ(r.rig.row_text(3, 0, static_cast<int>(c.expected_line.size()) + 1), c.expected_line + " ");
    EXPECT_EQ(r.app.cursor_col(), c.expected_col);
}

INSTANTIATE_TEST_SUITE_P(TypePump, Replace, testing::ValuesIn(REPLACE_CASES), popup_test::case_name<ReplaceCase>);

// A pop-up that opens while text is still being typed clears the counters; a word it
// then hands over without an erase (typed by hand, found nowhere on screen) is not typed.
TEST(TypePump, TypingAbandonedByAPopupStaysOver) {
    PumpRig r;
    r.app.set_editing(false);
    r.pump.type_pending = 1;
    set_result(r.pump, "abcdefgh");
    r.tick(2);
    ASSERT_EQ(r.app.log().size(), 2u);
    // A new dialog starts: it clears the erase and typing counters, then waits for the user.
    r.pump.erase_left = r.pump.erase_right = r.pump.erase_pending = r.pump.type_count = r.pump.type_index = 0;
    r.tick(3);
    set_result(r.pump, "hello");
    r.tick(10);
    EXPECT_EQ(r.app.log().size(), 2u);
}

struct BusyCase {
    const char* name;
    std::uint8_t popup::Popup::*flag;
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.name; }

class HeldByPopup : public testing::TestWithParam<BusyCase> {};

// While a pop-up is open the erase and the typing go on, but no Right arrow, walk
// step or simulated hot key reaches the application; they follow once it closes.
TEST_P(HeldByPopup, TextModeStepsWaitWhileErasingAndTypingGoOn) {
    PumpRig r;
    r.program.config.text_mode = 1;
    r.program.popup.*GetParam().flag = 1;
    r.app.show(0, 0, "ab cd");
    r.app.place_cursor(0, 2);
    r.pump.erase_left = 2;
    r.pump.erase_pending = 1;
    r.pump.walk_pending = 1;
    set_result(r.pump, "XY");
    r.tick(40);
    EXPECT_EQ(r.rig.row_text(0, 0, 6), "XY cd ");
    EXPECT_EQ(r.app.cursor_col(), 2);
    EXPECT_EQ(r.pump.skip_count, 1);
    EXPECT_EQ(r.rig.pc.keyboard_flags(), 0);

    r.program.popup.*GetParam().flag = 0;
    ASSERT_TRUE(r.tick_until([&] { return r.rig.pc.keyboard_flags() == 6; }, 40));
    EXPECT_EQ(r.app.cursor_col(), 3);
}

INSTANTIATE_TEST_SUITE_P(TypePump, HeldByPopup,
                         testing::Values(BusyCase{"Dialog", &popup::Popup::dialog_busy},
                                         BusyCase{"SetupScreen", &popup::Popup::setup_busy}),
                         popup_test::case_name<BusyCase>);

}  // namespace
