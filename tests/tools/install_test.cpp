// install copies the delivered files but never replaces the user's settings, hot
// keys or dictionaries unless forced; forced, it replaces a dictionary's files as
// one set under its lock, and changes nothing over a read-only file. Locks and
// replacement markers belong to their folder and are never copied.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "command_outcome.h"
#include "commands.h"
#include "dictionary_reader.h"
#include "install_files.h"
#include "pc/file_set.h"
#include "support/lock_holding_process.h"
#include "temp_folder.h"

using namespace import_test;

namespace {

const char* const ENGSPA[] = {"engspa.ndx", "engspa.sfx", "engspa.rec", "engspa.sbs"};

// Every file of a folder with its contents.
std::map<std::string, std::string> contents(const TempFolder& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        found[entry.path().filename().string()] = slurp(entry.path());
    return found;
}

// A delivered folder and an installed one whose engspa is the user's old one.
struct Installed {
    TempFolder dist, target;
    Installed() {
        for (const char* name : ENGSPA) {
            dist.write(name, std::string("new ") + name);
            target.write(name, std::string("old ") + name);
        }
        dist.write("dravimol.msg", "new messages");
        target.write("dravimol.msg", "old messages");
    }
    // What each engspa file of the target starts with: "new" or "old" for a whole set.
    std::string engspa_state() const {
        std::string first = slurp(target.path() / ENGSPA[0]).substr(0, 3);
        for (const char* name : ENGSPA)
            if (slurp(target.path() / name).substr(0, 3) != first) return "mixed";
        return first;
    }
};

}  // namespace

TEST(Install, KeepsTheUsersFilesUnlessForced) {
    TempFolder dist, target;
    for (const char* name : {"dravimol.ini", "dravimol.kys", "dravimol.msg", "engspa.ndx", "engspa.sfx", "engspa.rec",
                             "engspa.sbs", "daneng.ndx", "dravimol.sbs", "daneng.lck", "gereng.rpl"})
        dist.write(name, std::string("new ") + name);
    target.write("DRAVIMOL.INI", "my settings");
    target.write("dravimol.msg", "old messages");
    target.write("ENGSPA.NDX", "my words");        // the user's engspa: all four files stay
    target.write("dravimol.sbs", "old template");  // the program's, not the user's

    auto result = dravimol_dict::install_files(dist.str(), target.str(), false);
    EXPECT_EQ(slurp(target.path() / "DRAVIMOL.INI"), "my settings");
    EXPECT_EQ(slurp(target.path() / "ENGSPA.NDX"), "my words");
    EXPECT_FALSE(std::filesystem::exists(target.path() / "engspa.sfx"));
    EXPECT_EQ(slurp(target.path() / "dravimol.msg"), "new dravimol.msg");
    EXPECT_EQ(slurp(target.path() / "daneng.ndx"), "new daneng.ndx");
    EXPECT_EQ(slurp(target.path() / "dravimol.sbs"), "new dravimol.sbs");
    EXPECT_EQ(slurp(target.path() / "daneng.lck"), "");  // the folder's own lock, not the delivered one
    EXPECT_FALSE(std::filesystem::exists(target.path() / "gereng.rpl"));
    EXPECT_EQ(result.kept,
              (std::vector<std::string>{"dravimol.ini", "engspa.ndx", "engspa.rec", "engspa.sbs", "engspa.sfx"}));

    dravimol_dict::install_files(dist.str(), target.str(), true);
    EXPECT_EQ(slurp(target.path() / "DRAVIMOL.INI"), "new dravimol.ini");
    EXPECT_EQ(slurp(target.path() / "ENGSPA.NDX"), "new engspa.ndx");
    EXPECT_EQ(target.file_count(), 11);  // under the user's names, with engspa.lck and daneng.lck; nothing left over
}

TEST(Install, ForcedReplacesADictionaryAsOneSetWhereverItIsKilled) {
    // 0 before the rename marker: the old set; from 1 on the next open completes it.
    const std::pair<const char*, const char*> cases[] = {{"0", "old"}, {"1", "new"}, {"3", "new"}, {"5", "new"}};
    for (const auto& [step, after] : cases) {
        SCOPED_TRACE(std::string("killed after step ") + step);
        Installed installed;
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("DRAVIMOL_STOP_AT_STEP", step, 1);
            dravimol_dict::install_files(installed.dist.str(), installed.target.str(), true);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        pc::finish_replacement((installed.target.path() / "engspa.rpl").string());
        EXPECT_EQ(installed.engspa_state(), after);
    }
}

TEST(Install, ForcedWaitsABoundedTimeForADictionarysLockAndNamesItsHolder) {
    Installed installed;
    installed.target.write("engspa.lck", "");
    const auto before = contents(installed.target);
    rig::LockHoldingProcess other((installed.target.path() / "engspa.lck").string(), LOCK_SH);  // a long look-up

    dravimol_dict::Arguments a;
    a.words = {"--force", "--from", installed.dist.str()};
    a.dir = installed.target.str();
    tool_test::Outcome run = tool_test::run_command(dravimol_dict::run_install, a);
    const std::string& err = run.err;
    EXPECT_EQ(run.code, dravimol_dict::EXIT_BUSY);
    EXPECT_NE(err.find("engspa"), std::string::npos) << err;
    EXPECT_NE(err.find("process " + std::to_string(other.pid())), std::string::npos) << err;
    EXPECT_EQ(contents(installed.target), before);  // no temporary file left either

    other.let_go();
    dravimol_dict::install_files(installed.dist.str(), installed.target.str(), true);
    EXPECT_EQ(installed.engspa_state(), "new");
}

TEST(Install, OverAReadOnlyFileNamesItAndChangesNothing) {
    for (const char* read_only : {"engspa.rec", "dravimol.msg"}) {
        SCOPED_TRACE(read_only);
        Installed installed;
        std::filesystem::permissions(installed.target.path() / read_only, std::filesystem::perms::owner_read);
        const auto before = contents(installed.target);
        try {
            dravimol_dict::install_files(installed.dist.str(), installed.target.str(), true);
            ADD_FAILURE() << "installed over a read-only file";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(read_only) + ": it is read-only"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(contents(installed.target), before);
    }
}
