// The T command: the prompt, the name, and the file it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "disknote/notice_block.h"
#include "disknote/save_notice.h"
#include "notice_fixture.h"
#include "pc/bios_calls.h"

namespace {

using disknote_test::Viewer;

// The two notice lines every test shows. Drawn, row 1 begins "a~b", and the tests below check that
// to see whether the viewer is back on the notice.
const std::vector<std::string> LINES = {"~1Fa~~b", "second ~x line"};

// Drives the T command as a person would: the key opens the prompt, the typed name fills it, and
// Enter ends it. An empty name sends only "t" and Enter.
void save_as(Viewer& v, const std::string& name) {
    v.press("t");
    v.rig.type(name);
    v.press("Enter");
}

// Lists only the names directly in the folder, not those in subfolders. After a refused save the
// tests expect this list to be empty.
std::vector<std::string> files_of(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(SaveNotice, PromptsUnderTheBannerAtRowFiveColumnNine) {
    Viewer v(LINES);
    v.press("t");
    auto cursor = pc::bios::get_cursor(v.rig.pc, 0);
    EXPECT_EQ(cursor.row, 5);
    EXPECT_EQ(cursor.col, 9);
    EXPECT_EQ(v.rig.row(0).substr(0, 12), "    disknote");
    // Rows 1 to 23 must be blank while the prompt waits. ASSERT stops at the first bad row, and
    // the streamed row number names it.
    for (int row = 1; row <= 23; ++row) ASSERT_EQ(v.rig.row(row), std::string(80, ' ')) << row;
    v.press("Enter");
    EXPECT_EQ(v.rig.row(1).substr(0, 3), "a~b") << "back to the notice";
}

TEST(SaveNotice, WritesTheTextWithEscapesAndCrLf) {
    Viewer v(LINES);
    save_as(v, "notice.txt");
    // notice_text builds the expected bytes from the same LINES, so the escapes and CR LF line
    // ends are checked without being spelled out here.
    EXPECT_EQ(v.rig.read_file("c/notice.txt"), disknote_test::notice_text(LINES));
}

TEST(SaveNotice, OverwritesAnExistingFileFromTheStart) {
    Viewer v(LINES);
    // 5000 bytes is far longer than the notice's text, so any tail left by a write that did not
    // truncate would make the read differ.
    v.rig.write_file("c/old.txt", std::string(5000, 'z'));
    save_as(v, "old.txt");
    EXPECT_EQ(v.rig.read_file("c/old.txt"), disknote_test::notice_text(LINES));
}

TEST(SaveNotice, NamesThatWriteNothing) {
    struct Case {
        const char* name;
        const char* why;
    };
    // A fresh Viewer for each case means one case's file cannot hide another's. Each name must
    // leave drive c empty, create no up.txt beside it, and return to the notice.
    const Case cases[] = {
        {"", "Enter alone"},
        {"x", "one character"},
        {"../up.txt", "leaves the current directory"},
        {"/tmp/x.txt", "an absolute path"},
        {"d:x.txt", "a drive letter"},
        {"missing/x.txt", "a folder that does not exist"},
    };
    for (const Case& c : cases) {
        Viewer v(LINES);
        save_as(v, c.name);
        EXPECT_TRUE(files_of(v.rig.host_path("c")).empty()) << c.why;
        // "../up.txt" would land beside the c folder on the host, so its absence is checked at
        // that host path.
        EXPECT_FALSE(std::filesystem::exists(v.rig.host_path("up.txt"))) << c.why;
        EXPECT_EQ(v.rig.row(1).substr(0, 3), "a~b") << c.why;
    }
}

TEST(SaveNotice, TypedPathsStayBelowTheDrive) {
    EXPECT_EQ(disknote::dos_path_of("sub/notes.txt"), "c:\\sub/notes.txt");
    EXPECT_EQ(disknote::dos_path_of("/etc/passwd"), std::nullopt);
    EXPECT_EQ(disknote::dos_path_of("\\x"), std::nullopt);
}

}  // namespace
