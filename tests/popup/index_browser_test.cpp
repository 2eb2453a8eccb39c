// The index browser: the list around a word, the movement keys at both ends of the
// index, the keys that return, the viewers, the addition of a word, and the modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_rig.h"

namespace {

using dialog_test::DialogRig;
using dialog_test::Entries;
using Keys = std::vector<std::string>;
using Lines = std::vector<std::string>;

// Eight headwords; with the end record the index holds nine records.
const Entries FRUIT = {{"apple", {"a"}}, {"berry", {"b"}}, {"cherry", {"c"}}, {"date", {"d"}},
                       {"elder", {"e"}}, {"fig", {"f"}},   {"grape", {"g"}},  {"hazel", {"h"}}};

// One browser run: the word the browser opens on, the keys pressed, the five list lines expected
// after them, and the result Enter then gives. `name` also names the generated test.
struct MoveCase {
    const char* name;
    std::string word;
    Keys keys;
    Lines lines;         // the list after the keys
    std::string result;  // what Enter then returns
};
// gtest calls this to print a parameter in failure messages, so a failing case shows its name
// rather than the struct's bytes.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class BrowserMoves : public testing::TestWithParam<MoveCase> {};

// The ASSERT stops the test before `d.result` is read if Enter left the dialog running.
TEST_P(BrowserMoves, ShowTheListAndChoose) {
    const MoveCase& c = GetParam();
    DialogRig d(FRUIT);
    d.start_browser(c.word);
    d.press(c.keys);
    EXPECT_EQ(d.list(), c.lines);
    d.press({"Enter"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, c.result);
}

// The first five headwords: the list whenever the window sits at the top of the index.
const Lines TOP = {"apple", "berry", "cherry", "date", "elder"};

INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserMoves,
    testing::Values(
        MoveCase{"start", "apple", {}, TOP, "apple"}, MoveCase{"up_at_the_top", "apple", {"Up", "Up"}, TOP, "apple"},
        MoveCase{"pgup_at_the_top", "cherry", {"PgUp"}, {"cherry", "date", "elder", "fig", "grape"}, "cherry"},
        MoveCase{"down_to_line_5", "apple", {"Down", "Down", "Down", "Down"}, TOP, "elder"},
        MoveCase{"down_scrolls",
                 "apple",
                 {"Down", "Down", "Down", "Down", "Down"},
                 {"berry", "cherry", "date", "elder", "fig"},
                 "fig"},
        MoveCase{"up_scrolls", "cherry", {"Up"}, {"berry", "cherry", "date", "elder", "fig"}, "berry"},
        MoveCase{"pgdn", "apple", {"PgDn"}, {"fig", "grape", "hazel", "", ""}, "fig"},
        MoveCase{"pgdn_stops", "apple", {"PgDn", "PgDn"}, {"fig", "grape", "hazel", "", ""}, "fig"},
        MoveCase{"pgdn_pgup", "apple", {"PgDn", "PgUp"}, TOP, "apple"},
        // Down at line 5 moves on until no line is left; the end record never shows.
        MoveCase{"down_past_the_end", "apple", Keys(20, "Down"), {"", "", "", "", ""}, ""},
        MoveCase{"last_word", "hazel", {}, {"hazel", "", "", "", ""}, "hazel"},
        MoveCase{"after_every_word", "zebra", {}, {"", "", "", "", ""}, ""},
        // A word that is not a headword falls between lines 1 and 2.
        MoveCase{"not_found", "cat", {}, {"berry", "cherry", "date", "elder", "fig"}, "berry"},
        MoveCase{"not_found_first", "aardvark", {"Down"}, {"", "apple", "berry", "cherry", "date"}, "apple"},
        MoveCase{"case_folded", "APPLE", {}, TOP, "apple"}),
    [](const testing::TestParamInfo<MoveCase>& param_info) { return param_info.param.name; });

// Keys pressed in a browser opened on "date", and what the finished dialog returns.
struct ReturnCase {
    const char* name;
    Keys keys;
    std::string result;
};
void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.name; }

class BrowserReturns : public testing::TestWithParam<ReturnCase> {};

// Every case must end the dialog; the ASSERT keeps a still-running dialog from being read as a
// result.
TEST_P(BrowserReturns, WithTheLineChosen) {
    DialogRig d(FRUIT);
    d.start_browser("date");
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, GetParam().result);
}

// From "date" the list is date, elder, fig, grape, hazel, so digit 3 returns fig and digit 5
// returns hazel. Esc returns an empty result. Ins does not end the dialog, so the Down and Enter
// after it still choose elder.
INSTANTIATE_TEST_SUITE_P(Keys, BrowserReturns,
                         testing::Values(ReturnCase{"esc", {"Esc"}, ""}, ReturnCase{"digit_3", {"3"}, "fig"},
                                         ReturnCase{"digit_5", {"5"}, "hazel"},
                                         ReturnCase{"space_then_enter", {"Space", "Enter"}, "date"},
                                         ReturnCase{"keypad_key_is_bad", {"Ins", "Down", "Enter"}, "elder"}),
                         [](const testing::TestParamInfo<ReturnCase>& param_info) { return param_info.param.name; });

TEST(Browser, ShowsItsTextsAndFollowsTheHighlight) {
    DialogRig d(FRUIT);
    d.start_browser("cat");
    EXPECT_NE(d.text(2).find("HEADWORDS"), std::string::npos);
    EXPECT_EQ(d.prompt(), "NOTFOUND");
    EXPECT_EQ(d.text(1, 3, 20), "cat");  // the word as given until the first key
    EXPECT_TRUE(d.highlighted(0));
    d.press({"Down"});
    EXPECT_EQ(d.prompt(), "CHOOSE");
    EXPECT_EQ(d.text(1, 3, 20), "cherry");
    EXPECT_TRUE(d.highlighted(1));
    EXPECT_FALSE(d.highlighted(0));
    // F6 has no meaning here and only changes the prompt; Space brings back CHOOSE without moving
    // the highlight.
    d.press({"F6"});
    EXPECT_EQ(d.prompt(), "BADKEY");
    d.press({"Space"});
    EXPECT_EQ(d.prompt(), "CHOOSE");
    d.press({"Esc"});
}

// With no headwords every line is blank, and neither moving nor Enter yields a word.
TEST(Browser, EmptyDictionaryShowsNoLines) {
    DialogRig d(Entries{});
    d.start_browser("cat");
    EXPECT_EQ(d.list(), (Lines{"", "", "", "", ""}));
    d.press({"Down", "PgDn", "Enter"});
    EXPECT_EQ(d.result, "");
}

// The key that opens a viewer and the text expected on its first row.
struct ViewerCase {
    const char* name;
    const char* key;
    const char* page;
};
void PrintTo(const ViewerCase& c, std::ostream* out) { *out << c.name; }

class BrowserViewers : public testing::TestWithParam<ViewerCase> {};

// After Esc from the viewer the browser redraws its caption and the same list as before, and Enter
// still returns apple, so the viewer leaves the browser's place untouched.
TEST_P(BrowserViewers, OpenAndComeBack) {
    DialogRig d(FRUIT);
    d.start_browser("apple");
    d.press({GetParam().key});
    EXPECT_EQ(d.text(1), GetParam().page);
    d.press({"Esc"});
    EXPECT_NE(d.text(2).find("HEADWORDS"), std::string::npos);
    EXPECT_EQ(d.list(), TOP);
    d.press({"Enter"});
    EXPECT_EQ(d.result, "apple");
}

INSTANTIATE_TEST_SUITE_P(Keys, BrowserViewers,
                         testing::Values(ViewerCase{"help", "F1", "HELP PAGE"},
                                         ViewerCase{"grammar", "F2", "GRAMMAR PAGE"}),
                         [](const testing::TestParamInfo<ViewerCase>& param_info) { return param_info.param.name; });

// "dog" is not a headword; the key sequence goes through the adding dialog and gives it the
// translation "perro".
TEST(Browser, F3AddsTheWordThatIsNotAHeadword) {
    DialogRig d(Entries{{"cat", {"gato"}}, {"owl", {"buho"}}});
    d.start_browser("dog");
    d.press({"F3", "F10", "=1", "Enter", "=perro", "Enter"});
    // Shown again from the place the search found for the word, which was not found,
    // under its own caption with nothing left of the adding dialog's longer one.
    EXPECT_EQ(d.list(), (Lines{"cat", "dog", "", "", ""}));
    // "HEADWORDS" is 9 characters. Once it is cut out, any capital letter or hyphen left in row 2
    // would be text left over from the adding dialog's caption.
    std::string caption_row = d.text(2);
    caption_row.erase(caption_row.find("HEADWORDS"), 9);
    EXPECT_EQ(caption_row.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-"), std::string::npos) << d.text(2);
    // After the add, the list starts at cat, so one Down reaches the new dog. The dictionary check
    // shows the word stored in order between cat and owl.
    d.press({"Down", "Enter"});
    EXPECT_EQ(d.result, "dog");
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"gato"}}, {"dog", {"perro"}}, {"owl", {"buho"}}}));
}

// F3 on a word that is already a headword opens no adding dialog: the prompt stays CHOOSE and the
// dictionary is unchanged.
TEST(Browser, F3OnAHeadwordAddsNothing) {
    DialogRig d(Entries{{"cat", {"gato"}}});
    d.start_browser("cat");
    d.press({"F3"});
    EXPECT_EQ(d.prompt(), "CHOOSE");
    d.press({"Esc"});
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"gato"}}}));
}

// In text mode, row 11 offers the dictionary mode. F4 ends the dialog with no word and swaps the
// two mode flags.
TEST(Browser, F4InTextModeSwitchesToDictionaryMode) {
    DialogRig d(FRUIT);
    d.p.config.dict_mode = 0;
    d.p.config.text_mode = 1;
    d.start_browser("apple");
    EXPECT_NE(d.text(11).find("DICTMODE"), std::string::npos);
    d.press({"F4"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, "");
    EXPECT_EQ(d.p.config.text_mode, 0);
    EXPECT_EQ(d.p.config.dict_mode, 1);
}

// With dict_mode at 0, neither F4 nor F5 opens a dialog, so F10 and y reach the browser as
// ordinary keys.
TEST(Browser, OutsideDictionaryModeF4AndF5ChangeNothing) {
    DialogRig d(FRUIT);
    d.p.config.dict_mode = 0;
    d.start_browser("apple");
    d.press({"F4", "F10", "F5", "y"});
    EXPECT_EQ(d.prompt(), "BADKEY");  // y was a key without meaning, nothing asked
    d.press({"Esc"});
    EXPECT_EQ(d.dictionary(), FRUIT);
}

// With automatic mode and an automatic request, the prompt is CHOOSE even for the unknown "dgo".
// The typed word stays on row 1. F3 stores "dgo" with no translations, and Space then leaves with
// an empty result.
TEST(Browser, AutomaticDialogSpaceLeavesAndF3AddsTheTypedWord) {
    DialogRig d(Entries{{"cat", {"gato"}}});
    d.p.config.dict_mode = 0;
    d.p.config.auto_mode = 1;
    d.p.popup.auto_request = 1;
    d.start_browser("dgo");
    EXPECT_EQ(d.text(1, 3, 20), "dgo");
    EXPECT_EQ(d.prompt(), "CHOOSE");
    d.press({"Down"});
    EXPECT_EQ(d.text(1, 3, 20), "dgo");  // the word line is not redrawn
    d.press({"F3", "F10", "=0", "Enter", "Space"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, "");
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"gato"}}, {"dgo", {}}}));
}

}  // namespace
