// The dialogs while another process keeps the dictionary's lock: each says so on the
// prompt row, changes nothing, and works once the lock is let go. No dialog holds the
// lock while it waits for a key.
#include <gtest/gtest.h>

#include <sys/file.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_rig.h"
#include "support/lock_holding_process.h"

namespace {

using dialog_test::DialogRig;
using dialog_test::Entries;
using Lines = std::vector<std::string>;

const Entries START = {{"cat", {"gato", "felino"}}, {"owl", {"buho"}}};

struct Busy {
    explicit Busy(DialogRig& d) : path(d.rig.host_path(d.dict.relative("ndx"))) {}
    void hold() { other.emplace(path, LOCK_EX); }
    void let_go() { other.reset(); }
    std::string path;
    std::optional<rig::LockHoldingProcess> other;
};

TEST(StoreBusy, LookupSaysSoAndWaitsForAKey) {
    DialogRig d(START);
    Busy busy(d);
    busy.hold();
    d.start_lookup("cat");
    EXPECT_EQ(d.prompt(), "BUSY");
    d.press({"Enter"});
    ASSERT_TRUE(d.rig.finished());
    EXPECT_EQ(d.result, "");
}

TEST(StoreBusy, PickerDeletionIsRefusedThenDoneOnRetry) {
    DialogRig d(START);
    Busy busy(d);
    d.start_lookup("cat");
    busy.hold();  // the picker is open and holds nothing
    EXPECT_TRUE(busy.other->holding());
    d.press({"F4", "F10"});
    EXPECT_EQ(d.prompt(), "BUSY");
    EXPECT_EQ(d.list(), (Lines{"", "", "", "", ""}));  // nothing could be read either
    busy.let_go();
    EXPECT_EQ(d.dictionary(), START);
    d.press({"Down"});
    EXPECT_EQ(d.list(), (Lines{"gato", "felino", "", "", ""}));
    d.press({"F4", "F10", "Esc"});
    EXPECT_EQ(d.dictionary(), (Entries{{"cat", {"gato"}}, {"owl", {"buho"}}}));
}

TEST(StoreBusy, BrowserShowsTheListOnceTheLockIsLetGo) {
    DialogRig d(START);
    Busy busy(d);
    busy.hold();
    d.start_browser("cat");
    EXPECT_EQ(d.prompt(), "BUSY");
    EXPECT_EQ(d.list(), (Lines{"", "", "", "", ""}));
    EXPECT_EQ(d.text(1, 3, 20), "cat");  // the word is kept for the retry
    busy.let_go();
    d.press({"Space"});
    EXPECT_EQ(d.list(), (Lines{"cat", "owl", "", "", ""}));
    EXPECT_EQ(d.prompt(), "CHOOSE");
    d.press({"Enter"});
    EXPECT_EQ(d.result, "cat");
}

struct ChangeCase {
    const char* name;
    std::string word;
    std::vector<std::string> before_lock;  // keys pressed while the lock is free
    std::vector<std::string> under_lock;   // keys that end in a change of the store
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class BusyChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(BusyChange, ChangesNothingAndSaysSo) {
    const ChangeCase& c = GetParam();
    DialogRig d(START);
    Busy busy(d);
    d.start_browser(c.word);
    d.press(c.before_lock);
    busy.hold();
    d.press(c.under_lock);
    EXPECT_EQ(d.prompt(), "BUSY");
    busy.let_go();
    EXPECT_EQ(d.dictionary(), START);
    d.press({"Esc"});
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, BusyChange,
    testing::Values(ChangeCase{"add_word", "dog", {"F3", "F10", "=1", "Enter"}, {"=perro", "Enter"}},
                    ChangeCase{"edit_word", "cat", {"F4", "F10", "=ant"}, {"Enter"}},
                    ChangeCase{"delete_word", "cat", {"F5"}, {"y"}}),
    [](const testing::TestParamInfo<ChangeCase>& param_info) { return param_info.param.name; });

}  // namespace
