// The addition of a word with its translations (from the look-up of a word that is
// not a headword), and the correction and deletion of headwords from the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_outcome.h"
#include "dialog_rig.h"

namespace {

using dialog_test::DialogRig;
using dialog_test::Entries;
using Keys = std::vector<std::string>;

const Entries START = {{"cat", {"gato"}}, {"owl", {"buho"}}};

struct AddCase {
    const char* name;
    Keys keys;  // after the look-up of "dog"; the dialog has ended after them
    Entries after;
};
void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }

class AddWord : public testing::TestWithParam<AddCase> {};

TEST_P(AddWord, WritesWhatWasTyped) {
    DialogRig d(START);
    d.start_lookup("dog");
    EXPECT_EQ(d.prompt(), "F10GO");
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, "");
    EXPECT_EQ(d.dictionary(), GetParam().after);
}

const Entries WITHOUT_DOG = START;
Entries with_dog(std::vector<std::string> translations) {
    return {{"cat", {"gato"}}, {"dog", translations}, {"owl", {"buho"}}};
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AddWord,
    testing::Values(
        AddCase{"three",
                {"F10", "=3", "Enter", "=perro", "Enter", "=can", "Enter", "=chucho", "Enter"},
                with_dog({"perro", "can", "chucho"})},
        AddCase{"count_0", {"F10", "=0", "Enter"}, with_dog({})},
        AddCase{"empty_count", {"F10", "Enter"}, with_dog({})},
        AddCase{"esc_in_count", {"F10", "=2", "Esc"}, with_dog({})},
        AddCase{"count_41", {"F10", "=41", "Enter"}, WITHOUT_DOG}, AddCase{"not_confirmed", {"n"}, WITHOUT_DOG},
        AddCase{"esc_in_second", {"F10", "=3", "Enter", "=perro", "Enter", "Esc"}, with_dog({"perro"})},
        // The field keeps its text: Enter at once stores the previous translation again.
        AddCase{"enter_at_once", {"F10", "=2", "Enter", "=perro", "Enter", "Enter"}, with_dog({"perro", "perro"})},
        AddCase{"negative_count",
                {"F10", "=-1", "Enter", "=perro", "Enter", "=can", "Enter", "Esc"},
                with_dog({"perro", "can"})},
        AddCase{"blank_sign_count", {"F10", "= +1", "Enter", "=perro", "Enter"}, with_dog({"perro"})}),
    [](const testing::TestParamInfo<AddCase>& param_info) { return param_info.param.name; });

TEST(AddWord, NumbersTheFieldsAndIsFoundAgain) {
    DialogRig d(START);
    d.start_lookup("dog");
    d.press({"F10"});
    EXPECT_EQ(d.prompt(), "HOWMANY");
    d.press({"=2", "Enter"});
    EXPECT_EQ(d.text(9, 52, 1), "1");
    d.press({"=perro", "Enter"});
    EXPECT_EQ(d.text(9, 52, 1), "2");
    d.press({"=can", "Enter"});
    ASSERT_TRUE(d.rig.finished());

    d.start_lookup("dog");
    EXPECT_EQ(d.list(), (std::vector<std::string>{"perro", "can", "", "", ""}));
    d.press({"2"});
    EXPECT_EQ(d.result, "can");

    // The tool finds it too, in the same files.
    dravimol_dict::Arguments a;
    a.words = {"test", "dog"};
    a.dir = d.rig.host_path("c/dravimol");
    tool_test::Outcome lookup = tool_test::run_command(dravimol_dict::run_lookup, a);
    EXPECT_EQ(lookup.code, 0) << lookup.err;
    EXPECT_NE(lookup.out.find("perro"), std::string::npos) << lookup.out;
    EXPECT_NE(lookup.out.find("can"), std::string::npos) << lookup.out;
}

TEST(AddWord, ViewersOpenFromTheQuestion) {
    DialogRig d(START);
    d.start_lookup("dog");
    d.press({"F1"});
    EXPECT_EQ(d.text(1), "HELP PAGE");
    d.press({"Esc"});
    EXPECT_EQ(d.text(1, 3, 10), "dog");
    EXPECT_EQ(d.prompt(), "F10GO");
    d.press({"F2"});
    EXPECT_EQ(d.text(1), "GRAMMAR PAGE");
    d.press({"Esc", "Esc"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.dictionary(), START);
}

struct HeadwordCase {
    const char* name;
    std::string word;  // the browser's word
    Keys keys;         // ending in Esc
    Entries after;
};
void PrintTo(const HeadwordCase& c, std::ostream* out) { *out << c.name; }

class HeadwordChange : public testing::TestWithParam<HeadwordCase> {};

TEST_P(HeadwordChange, LeavesTheIndexAsConfirmed) {
    DialogRig d(Entries{{"cat", {"gato"}}, {"mouse", {"raton"}}, {"owl", {"buho"}}});
    d.start_browser(GetParam().word);
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.dictionary(), GetParam().after);
}

const Entries UNCHANGED = {{"cat", {"gato"}}, {"mouse", {"raton"}}, {"owl", {"buho"}}};

INSTANTIATE_TEST_SUITE_P(
    Keys, HeadwordChange,
    testing::Values(
        HeadwordCase{"edit_moves_the_word",
                     "mouse",
                     {"F4", "F10", "=ant", "Enter", "Esc"},
                     {{"ant", {"raton"}}, {"cat", {"gato"}}, {"owl", {"buho"}}}},
        // Into a headword there already: one headword, both lists, the look-up reaches all.
        HeadwordCase{"edit_into_a_headword",
                     "mouse",
                     {"F4", "F10", "=owl", "Enter", "Esc"},
                     {{"cat", {"gato"}}, {"owl", {"buho", "raton"}}}},
        HeadwordCase{"edit_not_confirmed", "mouse", {"F4", "n", "Esc"}, UNCHANGED},
        HeadwordCase{"edit_left_with_esc", "mouse", {"F4", "F10", "=ant", "Esc", "Esc"}, UNCHANGED},
        HeadwordCase{"edit_empty", "mouse", {"F4", "F10", "=  ", "Enter", "Esc"}, UNCHANGED},
        // Line 2 under owl shows no headword: F4 there asks nothing, so F10 is a bad key.
        HeadwordCase{"edit_line_without_headword", "owl", {"Down", "F4", "F10", "=x", "Enter"}, UNCHANGED},
        HeadwordCase{"delete_y", "mouse", {"F5", "y", "Esc"}, {{"cat", {"gato"}}, {"owl", {"buho"}}}},
        HeadwordCase{
            "delete_capital_y", "mouse", {"Down", "F5", "Y", "Esc"}, {{"cat", {"gato"}}, {"mouse", {"raton"}}}},
        HeadwordCase{"delete_n", "mouse", {"F5", "n", "Esc"}, UNCHANGED},
        HeadwordCase{"delete_esc", "mouse", {"F5", "Esc", "Esc"}, UNCHANGED},
        // Not found: line 1 shows cat, the word falls between lines 1 and 2.
        HeadwordCase{"delete_not_found", "dog", {"F5", "y", "Esc"}, {{"mouse", {"raton"}}, {"owl", {"buho"}}}}),
    [](const testing::TestParamInfo<HeadwordCase>& param_info) { return param_info.param.name; });

TEST(HeadwordChange, EditShowsTheCorrectionPrompt) {
    DialogRig d(UNCHANGED);
    d.start_browser("mouse");
    d.press({"F4"});
    EXPECT_EQ(d.prompt(), "F10GO");
    d.press({"F10"});
    EXPECT_EQ(d.prompt(), "CORRECT");
    EXPECT_FALSE(d.highlighted(0));
    d.press({"=ant", "Enter"});
    // The list stays at the place the word had before the edit.
    EXPECT_EQ(d.list(), (std::vector<std::string>{"cat", "owl", "", "", ""}));
    d.press({"Esc"});
}

// Correcting into a headword whose list cannot take the word's translations changes
// nothing and says the list is full.
TEST(HeadwordChange, EditIntoAFullHeadwordSaysSo) {
    std::vector<std::string> fifty;
    for (int n = 1; n <= 50; ++n) fifty.push_back("t" + std::to_string(n));
    const Entries before = {{"cat", {"gato"}}, {"dog", fifty}};
    DialogRig d(before);
    d.start_browser("cat");
    d.press({"F4", "F10", "=dog", "Enter"});
    EXPECT_EQ(d.prompt(), "LISTFULL");
    d.press({"Esc"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.dictionary(), before);
}

// After a deletion the list is read with the new record count: the end record is
// never shown, chosen or deleted.
TEST(HeadwordChange, DeletionKeepsTheEndRecordOutOfTheList) {
    DialogRig d(Entries{{"ant", {"a"}}, {"bee", {"b"}}, {"cat", {"c"}}});
    d.start_browser("bee");
    EXPECT_EQ(d.list(), (std::vector<std::string>{"bee", "cat", "", "", ""}));
    d.press({"Down", "F5"});
    EXPECT_EQ(d.prompt(), "DELETEQ");
    d.press({"y"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"bee", "", "", "", ""}));
    d.press({"F5"});
    EXPECT_EQ(d.prompt(), "CHOOSE");  // nothing to delete on line 2
    d.press({"2"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, "");
    EXPECT_EQ(d.dictionary(), (Entries{{"ant", {"a"}}, {"bee", {"b"}}}));
}

}  // namespace
