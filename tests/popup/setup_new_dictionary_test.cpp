// F3 on the setup screen: a new dictionary's name, its list entry and its table
// copied from the template; the names refused; and the files of a dictionary of
// that name that are there already, which are never emptied or replaced.
#include <gtest/gtest.h>

#include <sys/file.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary/dictionary_files.h"
#include "setup_rig.h"
#include "support/lock_holding_process.h"

namespace {

using setup_test::SetupRig;

TEST(SetupNewDictionary, CopiesTheTemplateAndListsTheName) {
    SetupRig s;
    s.start_program();  // engspa
    s.open({"F3"});
    EXPECT_EQ(s.prompt(), "CONFIRM");
    s.press({"F10"});
    EXPECT_EQ(s.prompt(), "NAMEIT!");
    EXPECT_EQ(s.title(), "");
    s.press({"=mywords", "Enter"});

    EXPECT_EQ(s.file("mywords.sbs"), s.file("dravimol.sbs"));
    EXPECT_GT(s.file("mywords.sbs").size(), 100u);  // more than one chunk, and a remainder
    EXPECT_EQ(s.list_entry(6), "mywords ");
    EXPECT_EQ(s.p.config.dict_count, 7);
    EXPECT_EQ(s.p.config.dict_number, 6);
    EXPECT_EQ(s.text(8, 29, 8), "mywords");
    EXPECT_EQ(s.prompt(), "KEYS---");
    EXPECT_EQ(s.rig.pc.beep_count(), 0);
    // The dictionary in use stays: its files, its title's language.
    EXPECT_EQ(s.p.config.language_id, 1);
    EXPECT_EQ(config::slot_text(s.p.config.files.ndx_path), "c:\\dravimol\\engspa.ndx");
    EXPECT_NE(s.p.store.ndx_handle, pc::INVALID_HANDLE);

    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "7  ");
    // In use from the next start, which gives it its other files.
    s.start_program();
    EXPECT_EQ(s.p.config.language_id, 6);
    EXPECT_EQ(std::string(s.p.config.dict_name.data()), "mywords");
    for (const char* name : {"mywords.ndx", "mywords.sfx", "mywords.rec"}) EXPECT_TRUE(s.exists(name)) << name;
    s.open();
    EXPECT_EQ(s.title(), "mywords");
}

// Commands that end without writing anything: the settings file and the install
// folder stay as they were, and the dictionary in use with them.
struct RefusalCase {
    const char* name;
    std::vector<std::string> keys;
    const char* prompt;  // after the keys
    const char* row8;    // the dictionary row from column 27
    int beeps;
    bool list_full = false;  // the entry after the list's end marker holds a name
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SetupNewDictionaryRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(SetupNewDictionaryRefused, WritesNothing) {
    const RefusalCase& c = GetParam();
    SetupRig s;
    if (c.list_full) s.set_ini_field(config::list_entry_offset(7), "other   ");
    s.start_program();
    const std::string ini = s.ini();
    const auto folder = s.install_folder();
    const std::uint16_t count = s.p.config.dict_count;
    s.open(c.keys);

    EXPECT_EQ(s.prompt(), c.prompt);
    EXPECT_EQ(s.title(), c.row8);
    EXPECT_EQ(s.rig.pc.beep_count(), c.beeps);
    EXPECT_EQ(s.ini(), ini);
    EXPECT_EQ(s.install_folder(), folder);
    EXPECT_EQ(s.p.config.dict_count, count);
    EXPECT_EQ(s.p.config.dict_number, 0);
    EXPECT_EQ(s.p.config.language_id, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, SetupNewDictionaryRefused, testing::Values(
    //           name              keys                                            prompt     row 8 from 27      beeps
    RefusalCase{"NotConfirmed",   {"F3", "x"},                                    "KEYS---", "English-Spanish", 0},
    RefusalCase{"EscInTheField",  {"F3", "F10", "=new", "Esc"},                   "KEYS---", "English-Spanish", 0},
    RefusalCase{"Listed",         {"F3", "F10", "=ENGSPA", "Enter"},              "LISTED!", "ENGSPA",          0},
    RefusalCase{"ListedThenKey",  {"F3", "F10", "=ENGSPA", "Enter", "Space"},     "KEYS---", "engspa",          0},
    RefusalCase{"FieldAsItWas",   {"F3", "F10", "Enter", "Space"},                "KEYS---", "engspa",          0},
    RefusalCase{"Dots",           {"F3", "F10", "=..", "Enter"},                  "NAMEIT!", "",                1},
    RefusalCase{"Backslash",      {"F3", "F10", "=a\\b", "Enter"},                "NAMEIT!", "",                1},
    RefusalCase{"InnerBlank",     {"F3", "F10", "=a b", "Enter"},                 "NAMEIT!", "",                1},
    RefusalCase{"BlankField",     {"F3", "F10", "=x", "Backspace", "Enter"},      "NAMEIT!", "",                1},
    RefusalCase{"TwiceThenEsc",   {"F3", "F10", "=a.b", "Enter", "=c:", "Enter", "Esc"}, "KEYS---", "English-Spanish", 2},
    RefusalCase{"ListFull",       {"F3", "F10", "=mine", "Enter"},                "KEYS---", "engspa",          1, true}),
    [](const testing::TestParamInfo<RefusalCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// A name not in the list whose table is on the drive: the dictionary is there, and
// the name joins the list; no file of that name is created or changed.
struct KeptCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // name and content, there before
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

class SetupNewDictionaryKept : public testing::TestWithParam<KeptCase> {};

TEST_P(SetupNewDictionaryKept, ListsTheNameAndLeavesTheFiles) {
    const KeptCase& c = GetParam();
    SetupRig s;
    for (const auto& [name, content] : c.files) s.rig.write_file(std::string(setup_test::INSTALL) + name, content);
    s.start_program();
    const auto folder = s.install_folder();
    s.open({"F3", "F10", "=mine", "Enter"});

    EXPECT_EQ(s.list_entry(6), "mine    ");
    EXPECT_EQ(s.install_folder(), folder);
    for (const auto& [name, content] : c.files) EXPECT_EQ(s.file(name), content) << name;
    EXPECT_EQ(s.rig.pc.beep_count(), 0);
    EXPECT_EQ(s.text(8, 29, 8), "mine");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, SetupNewDictionaryKept, testing::Values(
    KeptCase{"TableAndIndex",   {{"mine.sbs", "table"}, {"mine.ndx", "index"}}},
    KeptCase{"TableInCapitals", {{"MINE.SBS", "table"}}},
    KeptCase{"TableAndReplacement", {{"mine.sbs", "table"}, {"mine.rpl", "renames"}}}),
    [](const testing::TestParamInfo<KeptCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// Files of that name without their table, whose words no template can decode, or files
// another program holds: the name is refused with a beep and nothing is written, so
// the program still starts, on the dictionary it had.
struct ForeignCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // name and content, there before
    bool lock_held;                                          // another program holds mine.lck
};

void PrintTo(const ForeignCase& c, std::ostream* out) { *out << c.name; }

class SetupNewDictionaryForeign : public testing::TestWithParam<ForeignCase> {};

TEST_P(SetupNewDictionaryForeign, RefusesTheNameAndTheProgramStillStarts) {
    const ForeignCase& c = GetParam();
    SetupRig s;
    for (const auto& [name, content] : c.files) s.rig.write_file(std::string(setup_test::INSTALL) + name, content);
    s.start_program();
    std::optional<rig::LockHoldingProcess> other;
    if (c.lock_held) other.emplace(s.rig.host_path("c/dravimol/mine.lck"), LOCK_EX);
    const std::string ini = s.ini();
    const auto folder = s.install_folder();
    s.open({"F3", "F10", "=mine", "Enter"});

    EXPECT_EQ(s.rig.pc.beep_count(), 1);
    EXPECT_EQ(s.ini(), ini);
    EXPECT_EQ(s.install_folder(), folder);
    for (const auto& [name, content] : c.files) EXPECT_EQ(s.file(name), content) << name;
    EXPECT_EQ(s.p.config.dict_count, 6);
    EXPECT_EQ(s.p.config.dict_number, 0);
    EXPECT_EQ(s.text(8, 29, 8), "engspa");
    EXPECT_EQ(s.prompt(), "KEYS---");

    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    other.reset();
    EXPECT_TRUE(s.starts_again()) << s.rig.stdout_text();
    EXPECT_EQ(std::string(s.restarted->config.dict_name.data()), "engspa");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, SetupNewDictionaryForeign, testing::Values(
    ForeignCase{"OnlyTheTableMissing", {{"mine.ndx", "index"}, {"mine.sfx", " "}, {"mine.rec", "*"}}, false},
    ForeignCase{"IndexInCapitals",     {{"MINE.NDX", "index"}},                                      false},
    ForeignCase{"Replacement",         {{"mine.rpl", "renames"}},                                    false},
    ForeignCase{"LockHeld",            {{"mine.lck", ""}},                                           true}),
    [](const testing::TestParamInfo<ForeignCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

}  // namespace
