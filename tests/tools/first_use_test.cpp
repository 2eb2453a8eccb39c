// The first use of a drive root where no drive holds the settings file: a command
// that needs the dictionaries first installs the delivered files that the program
// finds from its own place, never over a user's own files; --no-install, --dir and
// the install command itself leave the root alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "commands.h"
#include "dictionary_folder.h"
#include "dictionary_reader.h"
#include "pc/installation.h"
#include "temp_folder.h"

using namespace import_test;
namespace fs = std::filesystem;

namespace {

// Where each layout keeps the delivered files, from the tree's top, and where the
// program lies.
struct Layout {
    const char* what;
    const char* program;    // the program's file
    const char* delivered;  // the folder holding dravimol.ini; "" for none
};

// clang-format off
const Layout LAYOUTS[] = {
    // what                         program                  delivered
    {"an installed tree",          "usr/bin/dravimol-dict", "usr/share/dravimol"},
    {"a build folder",             "build/dravimol-dict",   "build/dist/dravimol"},
    {"a test build in the user's", "build/dev/dravimol",    "build/dist/dravimol"},
    {"a tree without the files",   "usr/bin/dravimol-dict", ""},
};
// clang-format on

TEST(FirstUse, TheDeliveredFilesAreFoundFromTheProgramsPlace) {
    for (const Layout& layout : LAYOUTS) {
        SCOPED_TRACE(layout.what);
        TempFolder tree;
        fs::create_directories((tree.path() / layout.program).parent_path());
        if (*layout.delivered) {
            fs::create_directories(tree.path() / layout.delivered);
            tree.write(std::string(layout.delivered) + "/dravimol.ini", "settings");
        }
        auto found = pc::delivered_folder((tree.path() / layout.program).string());
        if (*layout.delivered) EXPECT_EQ(found, (tree.path() / layout.delivered).string());
        else EXPECT_FALSE(found);
    }
}

// An installed tree with its delivered files, and a drive root of its own.
class FirstUseRoot : public ::testing::Test {
protected:
    TempFolder tree, root;
    fs::path install_folder = root.path() / "c" / "dravimol";

    void SetUp() override {
        fs::create_directories(tree.path() / "bin");
        fs::create_directories(tree.path() / "share" / "dravimol");
        tree.write("share/dravimol/dravimol.ini", "delivered settings");
        tree.write("share/dravimol/engspa.ndx", "delivered engspa");
        tree.write("share/dravimol/dravimol.msg", "delivered messages");
        ::setenv("DRAVIMOL_DRIVES", root.str().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("DRAVIMOL_DRIVES"); }

    dravimol_dict::Arguments arguments() const {
        dravimol_dict::Arguments a;
        a.executable = (tree.path() / "bin" / "dravimol-dict").string();
        return a;
    }
    // The folder a command finds, and what it said.
    std::string find(const dravimol_dict::Arguments& a, dravimol_dict::FolderUse use, std::string& said) const {
        testing::internal::CaptureStderr();
        auto folder = dravimol_dict::dictionary_folder(a, use);
        said = testing::internal::GetCapturedStderr();
        return folder.value_or("(none)");
    }
};

TEST_F(FirstUseRoot, InstallsTheDeliveredFilesOnceAndKeepsTheUsersOwn) {
    fs::create_directories(install_folder);
    root.write("c/dravimol/ENGSPA.NDX", "the user's engspa");

    std::string said;
    EXPECT_EQ(find(arguments(), dravimol_dict::FolderUse::read, said), install_folder.string());
    EXPECT_EQ(said, "dravimol-dict: first use: installed the delivered files into " + install_folder.string() + "\n");
    EXPECT_EQ(slurp(install_folder / "dravimol.ini"), "delivered settings");
    EXPECT_EQ(slurp(install_folder / "dravimol.msg"), "delivered messages");
    EXPECT_EQ(slurp(install_folder / "ENGSPA.NDX"), "the user's engspa");
    EXPECT_FALSE(fs::exists(install_folder / "engspa.ndx"));

    EXPECT_EQ(find(arguments(), dravimol_dict::FolderUse::write, said), install_folder.string());
    EXPECT_EQ(said, "");  // a drive holds the settings now
}

TEST_F(FirstUseRoot, LeavesTheRootAloneWhenNotItsFirstUse) {
    TempFolder elsewhere;
    struct Case {
        const char* what;
        dravimol_dict::FolderUse use;
        bool no_install;
        bool dir;
        const char* program;  // in the tree
    };
    // clang-format off
    const Case cases[] = {
        // what                           use                                no-install  --dir  program
        {"--no-install",                 dravimol_dict::FolderUse::write,   true,       false, "bin/dravimol-dict"},
        {"a --dir folder",               dravimol_dict::FolderUse::write,   false,      true,  "bin/dravimol-dict"},
        {"the install command",          dravimol_dict::FolderUse::install, false,      false, "bin/dravimol-dict"},
        {"no delivered files beside it", dravimol_dict::FolderUse::write,   false,      false, "dravimol-dict"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root.path() / "c");
        dravimol_dict::Arguments a = arguments();
        a.no_install = c.no_install;
        a.executable = (tree.path() / c.program).string();
        if (c.dir) a.dir = elsewhere.str();
        std::string said;
        find(a, c.use, said);
        EXPECT_EQ(said, "");
        EXPECT_FALSE(fs::exists(install_folder / "dravimol.ini"));
        EXPECT_FALSE(fs::exists(elsewhere.path() / "dravimol.ini"));
    }
}

}  // namespace
