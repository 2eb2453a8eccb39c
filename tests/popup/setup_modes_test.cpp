// The working modes on the setup screen: the flags each key switches, the markers
// written for them, the text-mode walk, and the modes found in dravimol.ini after
// leaving.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "screen/text_screen.h"
#include "setup_rig.h"

namespace {

using setup_test::SetupRig;

// dict, auto, beep, text
using Flags = std::array<int, 4>;
constexpr std::array<int, 4> MODE_ROWS = {1, 3, 4, 6};
constexpr std::array<std::int32_t, 4> MODE_FIELDS = {config::DICT_MODE_FIELD, config::AUTO_MODE_FIELD,
                                                     config::AUTO_BEEP_FIELD, config::TEXT_MODE_FIELD};

struct ModeCase {
    const char* name;
    Flags before;
    std::vector<std::string> keys;
    Flags after;
    std::array<const char*, 4> markers;  // on rows 1, 3, 4, 6; "" where none is written
    int walk_pending;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

Flags flags_of(const Program& p) {
    const config::Config& c = p.config;
    return {c.dict_mode, c.auto_mode, c.auto_beep, c.text_mode};
}

class SetupModes : public testing::TestWithParam<ModeCase> {};

TEST_P(SetupModes, SwitchesFlagsShowsMarkersAndSavesThem) {
    const ModeCase& c = GetParam();
    SetupRig s;
    for (std::size_t m = 0; m < MODE_FIELDS.size(); ++m) s.set_ini_field(MODE_FIELDS[m], c.before[m] ? "ON " : "OFF");
    s.start_program();
    ASSERT_EQ(flags_of(s.p), c.before);
    s.p.popup.pump.walk_steps = 7;  // a walk under way in text mode
    s.open(c.keys);

    EXPECT_EQ(flags_of(s.p), c.after);
    for (std::size_t m = 0; m < MODE_ROWS.size(); ++m)
        EXPECT_EQ(s.marker(MODE_ROWS[m]), c.markers[m]) << "row " << MODE_ROWS[m];
    EXPECT_EQ(s.p.popup.pump.walk_pending, c.walk_pending);
    if (c.before[3] && !c.after[3]) {
        EXPECT_EQ(s.p.popup.pump.walk_steps, 0);
    }

    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    for (std::size_t m = 0; m < MODE_FIELDS.size(); ++m)
        EXPECT_EQ(s.ini_field(MODE_FIELDS[m], 3), c.after[m] ? "ON " : "OFF") << "field at " << MODE_FIELDS[m];
    // Read back at the next start, the modes are the ones chosen.
    s.start_program();
    EXPECT_EQ(flags_of(s.p), c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, SetupModes, testing::Values(
    //        name                 before        keys              after         markers rows 1, 3, 4, 6       walk
    ModeCase{"AutoFromNone",      {0, 0, 0, 0}, {"2"},            {0, 1, 1, 0}, {"OFF", "ON", "ON", "OFF"},  0},
    ModeCase{"BeepWithoutAuto",   {1, 0, 0, 0}, {"3"},            {1, 0, 0, 0}, {"", "", "", ""},            0},
    ModeCase{"BeepOffInAuto",     {0, 1, 1, 0}, {"3"},            {0, 1, 0, 0}, {"", "", "OFF", ""},         0},
    ModeCase{"DictOverText",      {0, 0, 0, 1}, {"1"},            {1, 0, 0, 0}, {"ON", "OFF", "OFF", "OFF"}, 0},
    ModeCase{"DictTwice",         {0, 0, 0, 0}, {"1", "1"},       {0, 0, 0, 0}, {"OFF", "OFF", "OFF", "OFF"}, 0},
    ModeCase{"TextOverAuto",      {0, 1, 1, 0}, {"4"},            {0, 0, 0, 1}, {"OFF", "OFF", "OFF", "ON"}, 1},
    ModeCase{"TextOff",           {0, 0, 0, 1}, {"4"},            {0, 0, 0, 0}, {"", "", "", "OFF"},         0},
    ModeCase{"AutoOff",           {0, 1, 1, 0}, {"2"},            {0, 0, 0, 0}, {"", "OFF", "OFF", ""},      0},
    ModeCase{"KeypadDigitIgnored", {1, 0, 0, 0}, {"NumLock", "End"}, {1, 0, 0, 0}, {"", "", "", ""},          0}),
    [](const testing::TestParamInfo<ModeCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// The screen as it opens: the lines say which modes are on, the active dictionary's
// title, the prompt; leaving gives the application's screen and cursor back.
TEST(SetupScreen, OpensOverTheApplicationAndGivesItBack) {
    SetupRig s;
    s.start_program();
    s.rig.start([&] { screen::set_cursor(s.p, 20, 7, 0); });
    const std::string before = s.rig.screen();
    s.p.popup.pump.skip_count = 3;
    s.open();
    EXPECT_EQ(s.p.popup.win_row, 0);  // clear of the cursor on row 20
    EXPECT_EQ(s.p.popup.setup_busy, 1);
    EXPECT_EQ(s.text(0), window_test::repeat("═", 23) + " SETUP " + window_test::repeat("═", 24));
    EXPECT_EQ(s.text(1), "DICT ON");
    EXPECT_EQ(s.text(3), "AUTO OFF");
    EXPECT_EQ(s.text(6), "TEXT OFF");
    EXPECT_EQ(s.text(8, 1, 25), "ACTIVE:");
    EXPECT_EQ(s.title(), "English-Spanish");
    EXPECT_EQ(s.prompt(), "KEYS---");
    EXPECT_EQ(s.text(14), "ESC" + std::string(21, ' ') + "SAVED");  // SAVED centred on column 27
    EXPECT_EQ(s.text(15, 23, 10), "[12345678]");

    s.press({"F1", "Enter", "a"});  // keys without meaning here
    ASSERT_TRUE(s.open_now());
    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.rig.screen(), before);
    std::int16_t row = 0, col = 0;
    s.rig.start([&] { screen::get_cursor(s.p, row, col, 0); });
    EXPECT_EQ(row, 20);
    EXPECT_EQ(col, 7);
    EXPECT_EQ(s.p.popup.setup_busy, 0);
    EXPECT_EQ(s.p.popup.pump.skip_count, 0);
}

}  // namespace
