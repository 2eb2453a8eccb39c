// Replacing a dictionary by import: all or nothing when killed at any step, one
// whole set when two imports race, readers that see the old set or the new one, a
// bounded wait for the lock, no write through a planted link, no emptying by an
// empty source, no replacement of a read-only file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command_outcome.h"
#include "commands.h"
#include "support/lock_holding_process.h"
#include "temp_folder.h"

using import_test::TempFolder;

namespace {

// Here house has two translations and in NEW_SET it has one, so a look-up of house shows which set
// a reader saw.
const std::string OLD_SET = "house\tcasa\thogar\nmouse\tratón\nzebra\tcebra\n";
const std::string NEW_SET = "apple\tmanzana\nhouse\tvivienda\nriver\trío\nsun\tsol\n";

using tool_test::Outcome;

// Each test gets an empty dictionary folder and a separate folder of source files, so names_with
// sees only what the tool writes.
class Replacement : public ::testing::Test {
public:
    TempFolder folder;
    TempFolder sources;

    // Runs the command in this process against folder and returns its exit code and captured
    // output.
    Outcome run(int (*command)(const dravimol_dict::Arguments&), std::vector<std::string> words) const {
        dravimol_dict::Arguments a;
        a.words = std::move(words);
        a.dir = folder.str();
        return tool_test::run_command(command, a);
    }

    std::vector<std::string> import_words(const std::string& tsv, bool force) const {
        // The file name comes from a hash of the text, so equal texts share one file and two sets
        // never overwrite each other's source while a child reads it.
        std::string path =
            sources.write("source" + std::to_string(std::hash<std::string>{}(tsv)) + ".tsv", tsv).string();
        std::vector<std::string> words{"--from", "tsv", path, "--name", "test"};
        // --force lets the import replace an existing dictionary; without it a second import of
        // the name fails, which the race test counts on.
        if (force) words.push_back("--force");
        return words;
    }
    Outcome import(const std::string& tsv, bool force = true) const {
        return run(dravimol_dict::run_import, import_words(tsv, force));
    }
    std::string exported() const { return run(dravimol_dict::run_export, {"test"}).out; }

    // Runs an import of tsv in a child process, with the environment variable set;
    // returns its wait status.
    pid_t start_import(const std::string& tsv, bool force, const char* stop_at = nullptr) const {
        // The source file is written before fork, so it exists when the child starts. The function
        // returns the child's pid for wait_for, not a status.
        std::vector<std::string> words = import_words(tsv, force);
        pid_t pid = ::fork();
        if (pid == 0) {
            // The variable stops the child at the named step; the kill test expects the child to
            // die there by SIGKILL.
            if (stop_at) ::setenv("DRAVIMOL_STOP_AT_STEP", stop_at, 1);
            // Exit code 100 marks a failed redirect of output to /dev/null.
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(100);
            dravimol_dict::Arguments a;
            a.words = words;
            a.dir = folder.str();
            ::_exit(dravimol_dict::run_import(a));
        }
        return pid;
    }
    // Blocks until the child ends and returns its raw status for the WIF* macros.
    static int wait_for(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    // Lists the entries directly in folder whose names contain part, to find leftover temporary
    // files.
    std::vector<std::string> names_with(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name.find(part) != std::string::npos) found.push_back(name);
        }
        return found;
    }
};

// The export of a dictionary imported from tsv alone in a folder of its own.
std::string export_of(const std::string& tsv) {
    // TestBody is pure in ::testing::Test, so an empty override is needed to build a fixture here;
    // its folders are fresh and are removed on return.
    struct Alone : Replacement {
        void TestBody() override {}
    } alone;
    EXPECT_EQ(alone.import(tsv).code, 0);
    return alone.exported();
}

}  // namespace

TEST_F(Replacement, KilledAtAnyStepTheNextOpenFindsTheOldSetOrTheNewOneAndNothingLeftOver) {
    // The reference exports come from separate folders, so whole outputs can be compared.
    const std::string old_export = export_of(OLD_SET), new_export = export_of(NEW_SET);
    struct Case {
        const char* step;
        bool new_set;  // what the next open finds
    };
    // 0 before the marker: the old set; from 1 (the marker in place) on the renames
    // are completed; 2 to 5 after each of the four renames.
    for (const Case& c :
         {Case{"0", false}, Case{"1", true}, Case{"2", true}, Case{"3", true}, Case{"4", true}, Case{"5", true}}) {
        SCOPED_TRACE(std::string("killed after step ") + c.step);
        ASSERT_EQ(import(OLD_SET).code, 0);
        int status = wait_for(start_import(NEW_SET, true, c.step));
        // The run must end by SIGKILL at that step, not by returning.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(exported(), c.new_set ? new_export : old_export);
        // In every case, no .rpl name may survive the kill.
        EXPECT_TRUE(names_with(".rpl").empty());
        // The next import clears the temporary files of the killed run.
        ASSERT_EQ(import(OLD_SET).code, 0);
        // Comparing with an empty vector prints any leftover names on failure.
        EXPECT_EQ(names_with(".part"), std::vector<std::string>{});
        EXPECT_EQ(exported(), old_export);
    }
}

TEST_F(Replacement, TwoImportsOfOneNameAtOnceLeaveOneWholeSetAndOnlyOneIsNew) {
    const std::string old_export = export_of(OLD_SET), new_export = export_of(NEW_SET);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from an empty folder, so the first pair really creates the dictionary.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // Without --force only one of the two makes the new dictionary.
        pid_t first = start_import(OLD_SET, false), second = start_import(NEW_SET, false);
        int a = wait_for(first), b = wait_for(second);
        ASSERT_TRUE(WIFEXITED(a) && WIFEXITED(b));
        // Each true comparison counts as 1, so exactly one exit code must be 0.
        EXPECT_EQ((WEXITSTATUS(a) == 0) + (WEXITSTATUS(b) == 0), 1) << WEXITSTATUS(a) << " " << WEXITSTATUS(b);
        // The set of the import that succeeded is the one exported.
        EXPECT_EQ(exported(), WEXITSTATUS(a) == 0 ? old_export : new_export);
        // With --force both may replace it; the one that comes last stands whole.
        first = start_import(NEW_SET, true);
        second = start_import(OLD_SET, true);
        a = wait_for(first);
        b = wait_for(second);
        std::string now = exported();
        // Exit statuses are not checked here; only the end state must be one whole set.
        EXPECT_TRUE(now == old_export || now == new_export) << now;
        EXPECT_EQ(names_with(".part"), std::vector<std::string>{});
    }
}

TEST_F(Replacement, ReadersBesideAReplacementSeeTheOldSetOrTheNewOne) {
    const std::string old_export = export_of(OLD_SET), new_export = export_of(NEW_SET);
    ASSERT_EQ(import(OLD_SET).code, 0);
    pid_t writer = ::fork();
    if (writer == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(100);
        // Thirty forced imports alternate, NEW_SET first at i = 0, so a replacement is nearly
        // always under way while the parent reads.
        for (int i = 0; i < 30; ++i) {
            dravimol_dict::Arguments a;
            a.words = import_words(i % 2 ? OLD_SET : NEW_SET, true);
            a.dir = folder.str();
            dravimol_dict::run_import(a);
        }
        ::_exit(0);
    }
    int seen = 0;
    // waitpid with WNOHANG returns 0 while the writer still runs, so reading goes on until it
    // ends.
    for (int status = 0; ::waitpid(writer, &status, WNOHANG) == 0;) {
        Outcome r = run(dravimol_dict::run_export, {"test"});
        // A busy answer is retried and not counted.
        if (r.code == dravimol_dict::EXIT_BUSY) continue;
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_TRUE(r.out == old_export || r.out == new_export) << r.out;
        Outcome house = run(dravimol_dict::run_lookup, {"test", "house"});
        if (house.code != dravimol_dict::EXIT_BUSY) {
            // The look-up may meet either set, whichever set the export before it saw.
            ASSERT_TRUE(house.out == "casa\nhogar\n" || house.out == "vivienda\n") << house.out;
        }
        ++seen;
    }
    // At least one read must complete while the writer runs.
    EXPECT_GT(seen, 0);
}

TEST_F(Replacement, AnImportWaitsABoundedTimeForTheLockAndNamesItsHolder) {
    ASSERT_EQ(import(OLD_SET).code, 0);
    const std::string before = exported();
    // Another process holds a shared lock on the lock file until let_go.
    rig::LockHoldingProcess other((folder.path() / "test.lck").string(), LOCK_SH);  // a long look-up
    Outcome r = import(NEW_SET);
    EXPECT_EQ(r.code, dravimol_dict::EXIT_BUSY);
    // The import gives up with EXIT_BUSY rather than waiting forever, and its message names the
    // holder's pid.
    EXPECT_NE(r.err.find("process " + std::to_string(other.pid())), std::string::npos) << r.err;
    other.let_go();
    EXPECT_EQ(exported(), before);
    EXPECT_EQ(names_with(".part"), std::vector<std::string>{});
}

TEST_F(Replacement, AnImportOverAReadOnlyFileNamesItAndChangesNothing) {
    for (const char* read_only : {"test.ndx", "test.sbs"}) {
        SCOPED_TRACE(read_only);
        ASSERT_EQ(import(OLD_SET).code, 0);
        const std::string before = exported();
        // Leaves the owner only read permission on one file of the dictionary.
        std::filesystem::permissions(folder.path() / read_only, std::filesystem::perms::owner_read);
        Outcome r = import(NEW_SET);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(std::string(read_only) + ": it is read-only"), std::string::npos) << r.err;
        EXPECT_EQ(exported(), before);
        EXPECT_EQ(names_with(".part"), std::vector<std::string>{});
        // Restores permissions so the next round's import and the folder removal can go ahead; the
        // EXPECTs above do not stop the loop.
        std::filesystem::permissions(folder.path() / read_only, std::filesystem::perms::owner_all);
    }
}

TEST_F(Replacement, AnEmptySourceNeverEmptiesADictionary) {
    ASSERT_EQ(import(OLD_SET).code, 0);
    const std::string before = exported();
    struct Case {
        const char* what;
        std::string tsv;
        const char* read;
    };
    const Case cases[] = {
        {"empty", "", "(0 entries read, 0 of them skipped)"},
        {"all skipped", "\tno headword\n\tnone either\n", "of them skipped); test was left as it was"},
    };
    for (const Case& c : cases) {
        Outcome r = import(c.tsv);
        EXPECT_EQ(r.code, 1) << c.what;
        // Both sources fail with code 1 and report their read and skipped counts.
        EXPECT_NE(r.err.find(c.read), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(exported(), before) << c.what;
    }
}

TEST_F(Replacement, APlantedLinkIsNeverWrittenThrough) {
    TempFolder outside;
    const auto victim = outside.write("victim", "not ours");
    // The temporary names the writers once used, planted as links out of the folder.
    const std::string planted[] = {"test.ndx.part" + std::to_string(::getpid()), "test.sbs.part", "dravimol.msg.part"};
    for (const std::string& name : planted) std::filesystem::create_symlink(victim, folder.path() / name);
    EXPECT_EQ(import(OLD_SET).code, 0);
    EXPECT_EQ(import(NEW_SET).code, 0);

    TempFolder dist;
    dist.write("dravimol.msg", "messages");
    dravimol_dict::Arguments a;
    a.words = {"--from", dist.str(), "--force"};
    a.dir = folder.str();
    // Stdout is captured only to keep install's output out of the test log; the text is thrown
    // away.
    testing::internal::CaptureStdout();
    EXPECT_EQ(dravimol_dict::run_install(a), 0);
    testing::internal::GetCapturedStdout();
    // The link must still point at victim rather than have been replaced by a written file.
    EXPECT_EQ(std::filesystem::read_symlink(folder.path() / "dravimol.msg.part"), victim);
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The victim keeps its text through both imports and the install.
    EXPECT_EQ(text, "not ours");
}
