// The translation picker reached through the look-up of a headword: choosing a
// translation, paging a long list, text mode's answer without a key, and the
// deletion and addition of translations from the picker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_rig.h"

namespace {

using dialog_test::DialogRig;
using dialog_test::Entries;
using Keys = std::vector<std::string>;

std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.push_back(stem + std::to_string(n));
    return texts;
}

struct PickCase {
    const char* name;
    Keys keys;
    std::string result;
};
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

class PickTranslation : public testing::TestWithParam<PickCase> {};

TEST_P(PickTranslation, ReturnsTheChosenLine) {
    DialogRig d(Entries{{"cat", {"gato", "felino"}}, {"dog", {"perro"}}});
    d.start_lookup("cat   ");  // found without its trailing blanks
    EXPECT_EQ(d.text(2).find("TRANSLATIONS") != std::string::npos, true);
    EXPECT_EQ(d.list(), (std::vector<std::string>{"gato", "felino", "", "", ""}));
    EXPECT_EQ(d.prompt(), "CHOOSE");
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PickTranslation,
    testing::Values(PickCase{"enter", {"Enter"}, "gato"}, PickCase{"down_enter", {"Down", "Enter"}, "felino"},
                    PickCase{"up_stops_at_line_1", {"Up", "Enter"}, "gato"}, PickCase{"digit_2", {"2"}, "felino"},
                    PickCase{"digit_on_empty_line", {"4"}, ""}, PickCase{"bad_key_then_enter", {"F6", "Enter"}, "gato"},
                    PickCase{"esc", {"Esc"}, ""}, PickCase{"f10_exit_text", {"F10"}, "XxX"}),
    [](const testing::TestParamInfo<PickCase>& param_info) { return param_info.param.name; });

TEST(PickTranslation, BadKeyShowsItsNoticeOnce) {
    DialogRig d(Entries{{"cat", {"gato"}}});
    d.start_lookup("cat");
    d.press({"F6"});
    EXPECT_EQ(d.prompt(), "BADKEY");
    d.press({"Down"});
    EXPECT_EQ(d.prompt(), "CHOOSE");
    EXPECT_TRUE(d.highlighted(1));
    EXPECT_FALSE(d.highlighted(0));
}

// Paging a list of 12: the hint for each page, the last PgDn doing nothing.
TEST(PickTranslation, PagesTwelveTranslations) {
    DialogRig d(Entries{{"cat", numbered("t", 12)}});
    d.start_lookup("cat");
    auto paging_hint = [&d] {
        std::string s = d.text(12, 25, 14);
        return s.erase(0, s.find_first_not_of(' '));
    };
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));
    EXPECT_EQ(paging_hint(), "PGDN");
    d.press({"PgDn"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t6", "t7", "t8", "t9", "t10"}));
    EXPECT_EQ(paging_hint(), "PGUPDN");
    d.press({"PgDn"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t11", "t12", "", "", ""}));
    EXPECT_EQ(paging_hint(), "PGUP");
    d.press({"PgDn"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t11", "t12", "", "", ""}));
    d.press({"PgUp"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t6", "t7", "t8", "t9", "t10"}));
    d.press({"Down", "Enter"});
    EXPECT_EQ(d.result, "t7");
}

// Pages are counted from the list's start, so a list longer than ten pages is
// reached to its end.
TEST(PickTranslation, PagesBeyondTheTenthPage) {
    DialogRig d(Entries{{"cat", numbered("t", 60)}});
    d.start_lookup("cat");
    for (int n = 0; n < 12; ++n) d.press({"PgDn"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t56", "t57", "t58", "t59", "t60"}));
    d.press({"5"});
    EXPECT_EQ(d.result, "t60");
}

TEST(PickTranslation, NoTranslationShowsEmptyLines) {
    DialogRig d(Entries{{"cat", {}}});
    d.start_lookup("cat");
    EXPECT_EQ(d.list(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(d.text(12, 25, 14).find_first_not_of(' '), std::string::npos);  // no paging hint
    d.press({"Enter"});
    EXPECT_EQ(d.result, "");
}

TEST(PickTranslation, TextModeAnswersASingleTranslationWithoutAKey) {
    DialogRig one(Entries{{"cat", {"gato"}}});
    one.p.config.text_mode = 1;
    one.start_lookup("cat");
    ASSERT_TRUE(one.rig.finished());
    EXPECT_EQ(one.result, "gato");

    DialogRig two(Entries{{"cat", {"gato", "felino"}}});
    two.p.config.text_mode = 1;
    two.start_lookup("cat");
    EXPECT_FALSE(two.rig.finished());
}

struct DeleteCase {
    const char* name;
    Keys keys;  // ending in Esc
    Entries after;
};
void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class DeleteTranslation : public testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTranslation, RemovesOnlyAConfirmedEntry) {
    DialogRig d(Entries{{"cat", {"gato", "felino", "minino"}}});
    d.start_lookup("cat");
    d.press(GetParam().keys);
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.dictionary(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteTranslation,
    testing::Values(DeleteCase{"f10_on_line_2", {"Down", "F4", "F10", "Esc"}, {{"cat", {"gato", "minino"}}}},
                    DeleteCase{
                        "other_key_gives_up", {"Down", "F4", "n", "Esc"}, {{"cat", {"gato", "felino", "minino"}}}},
                    // F4 on a line without a translation asks nothing: F10 then leaves the picker.
                    DeleteCase{"line_without_translation",
                               {"Down", "Down", "Down", "F4", "F10"},
                               {{"cat", {"gato", "felino", "minino"}}}}),
    [](const testing::TestParamInfo<DeleteCase>& param_info) { return param_info.param.name; });

TEST(DeleteTranslation, AnEntryOfALaterPage) {
    DialogRig d(Entries{{"cat", numbered("t", 7)}});
    d.start_lookup("cat");
    d.press({"PgDn", "Down", "F4"});
    EXPECT_EQ(d.prompt(), "F10GO");
    d.press({"F10"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));  // back on page 1
    d.press({"Esc"});
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"t1", "t2", "t3", "t4", "t5", "t6"}}}));
}

TEST(PickTranslation, F3AddsTranslationsAfterTheOldOnes) {
    DialogRig d(Entries{{"cat", {"gato"}}, {"dog", {"perro"}}});
    d.start_lookup("cat");
    d.press({"F3"});
    EXPECT_EQ(d.prompt(), "F10GO");
    d.press({"F10", "=2", "Enter", "=felino", "Enter", "=minino", "Enter"});
    EXPECT_EQ(d.list(), (std::vector<std::string>{"gato", "felino", "minino", "", ""}));
    d.press({"3"});
    EXPECT_EQ(d.result, "minino");
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"gato", "felino", "minino"}}, {"dog", {"perro"}}}));
}

// F3 on a list near its end: how many still fit is known before anything is typed.
// A full list says so at once; the count prompt shows the room; a count that does not
// fit is refused with a beep; no more translations are asked than fit. The list-full
// notice comes only when the list is full.
struct RoomCase {
    const char* name;
    int held;          // translations of cat before
    Keys to_count;     // from the picker to the count prompt
    const char* room;  // row 7 while the count is asked; nullptr: no count is asked
    Keys rest;
    const char* prompt;  // after the keys
    int beeps;
    std::vector<std::string> added;
};
void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

class AddToALongList : public testing::TestWithParam<RoomCase> {};

TEST_P(AddToALongList, TellsTheRoomBeforeTheCount) {
    const RoomCase& c = GetParam();
    DialogRig d(Entries{{"cat", numbered("t", c.held)}});
    d.start_lookup("cat");
    d.press(c.to_count);
    if (c.room) {
        EXPECT_EQ(d.prompt(), "HOWMANY");
        std::string room = d.text(7);
        EXPECT_EQ(room.erase(0, room.find_first_not_of(' ')), c.room);
    }
    d.press(c.rest);
    EXPECT_EQ(d.prompt(), c.prompt);
    EXPECT_EQ(d.rig.pc.beep_count(), c.beeps);
    EXPECT_EQ(d.list(), (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));  // page 1 again
    d.press({"Esc"});
    std::vector<std::string> after = numbered("t", c.held);
    after.insert(after.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", after}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AddToALongList, testing::Values(
    RoomCase{"full_at_once",    50, {"F3"},        nullptr, {},                                     "LISTFULL", 0, {}},
    RoomCase{"count_fits",      48, {"F3", "F10"}, "FIT 2", {"=2", "Enter", "=a", "Enter", "=b", "Enter"}, "CHOOSE", 0, {"a", "b"}},
    RoomCase{"count_too_big",   48, {"F3", "F10"}, "FIT 2", {"=3", "Enter"},                        "CHOOSE",   1, {}},
    RoomCase{"negative_count",  48, {"F3", "F10"}, "FIT 2", {"=-1", "Enter", "=a", "Enter", "=b", "Enter"}, "CHOOSE", 0, {"a", "b"}},
    RoomCase{"at_most_forty",    5, {"F3", "F10"}, "FIT 40", {"=41", "Enter"},                      "CHOOSE",   1, {}}),
    [](const testing::TestParamInfo<RoomCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

}  // namespace
