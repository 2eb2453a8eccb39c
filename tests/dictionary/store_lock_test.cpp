// Programs sharing one dictionary (as two terminals would run them): a change in one
// holds off the other's reads and changes for a moment; a lock kept longer makes a
// look-up or change answer busy at once and change nothing; no change is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "program/program.h"
#include "support/lock_holding_process.h"

using dictionary_test::Dict;
using dictionary_test::Entry;
using Entries = std::vector<Entry>;
using Texts = std::vector<std::string_view>;
namespace d = dictionary;

namespace {

// A second program on the same drive root, with the same dictionary open.
struct SecondProgram {
    // Builds a machine of its own on the same drive root, so this program opens the very files
    // `dict` uses. It then sets the paths, loads the substitution table that coding a looked-up
    // word reads, and opens the dictionary.
    explicit SecondProgram(Dict& dict) : machine(dict.rig.drive_root()), p(machine) {
        dictionary_test::set_paths(p);
        d::load_subst_table(p);
        d::open_dictionary(p);
    }
    // `machine` is declared before `p`, so it is constructed first and is ready when `p` is built
    // on it in the initializer list.
    pc::Pc machine;
    Program p;
};

// The word, looked up again for as long as another program keeps the lock.
d::WordRef found(Program& p, std::string_view word) {
    d::WordRef ref;
    // Any answer but busy ends the loop, so a word that is not there is returned too. A caller
    // that needs the word checks `ref.pos`, as the two-program test does.
    while (d::find_word_ref(p, word, ref) == d::Lookup::busy) {}
    return ref;
}

// The change, made again for as long as another program keeps the lock.
template <typename Change>
d::ChangeResult retried(Change change) {
    d::ChangeResult result;
    // Retries at once, with no pause, and returns done or any other answer that is not busy, for
    // the caller to assert on.
    while ((result = change()) == d::ChangeResult::busy) {}
    return result;
}

}  // namespace

// The exclusive hold sits in an optional so that `reset` can release it at a chosen moment. The
// reader's look-up must wait for that release rather than answer busy. Seeing `released` true
// inside the thread proves it returned only after the release.
TEST(StoreLock, AChangeOfAMomentIsWaitedForByTheOtherProgramsLookUp) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"cat", {}}});
    SecondProgram other(dict);
    std::atomic<bool> released{false};
    std::optional<d::StoreLock> change;
    change.emplace(dict.p, d::LockKind::exclusive);
    ASSERT_TRUE(change->held());
    std::thread reader([&] {
        d::WordRef cat;
        EXPECT_EQ(d::find_word_ref(other.p, "cat", cat), d::Lookup::found);
        EXPECT_TRUE(released.load());
    });
    // If this pause outlasted the look-up's wait, the look-up would answer busy and the found
    // check would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // well inside the wait
    // The flag is set before the release, so the reader can never return found while the flag
    // still reads false.
    released = true;
    change.reset();
    reader.join();
}

// A shared hold and then an exclusive one in the same program count to depth 2 and raise the lock
// to exclusive. The other program's shared lock fails meanwhile. Only after both holders end can
// the other program get an exclusive lock, so the file lock went only with the outermost holder.
TEST(StoreLock, NestedHoldersShareOneLockAndReleaseItAtTheEnd) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"cat", {}}});
    SecondProgram other(dict);
    {
        d::StoreLock outer(dict.p, d::LockKind::shared);
        d::StoreLock inner(dict.p, d::LockKind::exclusive);
        EXPECT_TRUE(inner.held());
        EXPECT_EQ(dict.p.store.lock_depth, 2);
        EXPECT_TRUE(dict.p.store.lock_exclusive);
        d::StoreLock reader(other.p, d::LockKind::shared);
        EXPECT_FALSE(reader.held());  // raised for the whole outer hold
    }
    // The inner holder is destroyed first and the outer one last, which brings the depth back to
    // zero.
    EXPECT_EQ(dict.p.store.lock_depth, 0);
    d::StoreLock writer(other.p, d::LockKind::exclusive);
    EXPECT_TRUE(writer.held());
}

// The raise to exclusive fails while another program keeps a shared lock, and a change made then
// answers busy. The program still keeps its outer shared hold afterwards. Once the other reader is
// gone, the program's own shared hold does not stop its change.
TEST(StoreLock, ARaiseThatCannotBeHadKeepsTheSharedHold) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"cat", {}}});
    SecondProgram other(dict);
    SecondProgram third(dict);
    d::StoreLock outer(dict.p, d::LockKind::shared);
    ASSERT_TRUE(outer.held());
    {
        d::StoreLock reader(other.p, d::LockKind::shared);
        ASSERT_TRUE(reader.held());
        d::StoreLock raise(dict.p, d::LockKind::exclusive);
        EXPECT_FALSE(raise.held());
        EXPECT_EQ(d::add_word(dict.p, "dog", Texts{}), d::ChangeResult::busy);
    }
    {
        d::StoreLock writer(third.p, d::LockKind::exclusive);
        EXPECT_FALSE(writer.held());  // the outer shared hold is still there
    }
    // The outer shared hold is still in place here, and the change goes through anyway.
    EXPECT_EQ(d::add_word(dict.p, "dog", Texts{}), d::ChangeResult::done);
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p), (Entries{{"cat", {}}, {"dog", {}}}));
}

TEST(StoreLock, ALockKeptByAnotherProcessMakesWorkBusyAndARetryAfterwardsLosesNothing) {
    struct Case {
        int kept;  // the other process's lock: LOCK_SH (a long look-up) or LOCK_EX (a long change)
        d::Lookup lookup;
    };
    // These are the flock lock kinds. An exclusive lock kept elsewhere makes look-ups busy too,
    // while a shared one lets look-ups find words but still makes every change busy.
    for (const Case& c : {Case{LOCK_EX, d::Lookup::busy}, Case{LOCK_SH, d::Lookup::found}}) {
        SCOPED_TRACE(c.kept == LOCK_EX ? "exclusive" : "shared");
        Dict dict;
        dictionary_test::build_dictionary(dict, {{"cat", {"gato"}}, {"owl", {"buho"}}});
        // These snapshots of the three files are compared byte for byte later, to show that a busy
        // change wrote nothing.
        const std::string ndx = dict.file("ndx"), sfx = dict.file("sfx"), rec = dict.file("rec");
        // The refs are taken before the other process locks, because `found` would loop forever
        // once an exclusive lock is kept.
        d::WordRef cat = found(dict.p, "cat");
        d::WordRef owl = found(dict.p, "owl");
        std::optional<rig::LockHoldingProcess> other;
        other.emplace(dict.rig.host_path(dict.relative("lck")), c.kept);

        d::WordRef ref;
        EXPECT_EQ(d::find_word_ref(dict.p, "cat", ref), c.lookup);
        EXPECT_EQ(d::relocate(dict.p, cat), c.lookup);
        EXPECT_EQ(d::add_word(dict.p, "a very long word", Texts{"x"}), d::ChangeResult::busy);
        EXPECT_EQ(d::add_translations(dict.p, cat, Texts{"felino"}), d::ChangeResult::busy);
        EXPECT_EQ(d::edit_word(dict.p, owl, "owlet"), d::ChangeResult::busy);
        EXPECT_EQ(d::delete_translation(dict.p, owl, 1, "buho"), d::ChangeResult::busy);
        EXPECT_EQ(d::delete_word(dict.p, cat), d::ChangeResult::busy);
        EXPECT_EQ(d::lock_holder(dict.p).pid, other->pid());
        EXPECT_TRUE(other->holding());  // none of them waited for the other process
        EXPECT_EQ(dict.file("ndx"), ndx);
        EXPECT_EQ(dict.file("sfx"), sfx);
        EXPECT_EQ(dict.file("rec"), rec);

        other.reset();  // the other process lets go; the same changes go through
        // Only three of the five changes are repeated here, so `cat` stays and the deletions never
        // happen.
        EXPECT_EQ(d::add_word(dict.p, "a very long word", Texts{"x"}), d::ChangeResult::done);
        EXPECT_EQ(d::add_translations(dict.p, cat, Texts{"felino"}), d::ChangeResult::done);
        EXPECT_EQ(d::edit_word(dict.p, owl, "owlet"), d::ChangeResult::done);
        // Entries come back in word order: the long word first, then `cat` with `felino` after
        // `gato`, then `owl` renamed to `owlet` with `buho` kept.
        EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
                  (Entries{{"a very long word", {"x"}}, {"cat", {"gato", "felino"}}, {"owlet", {"buho"}}}));
        EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
    }
}

// Each thread adds 25 words. At i = 4, 9, 14, 19 and 24 it also adds its translation to "shared"
// and deletes the word it added at i - 2. That deletes 2, 7, 12, 17 and 22, each of which the same
// thread added before.
TEST(StoreLock, TwoProgramsChangingOneDictionaryLoseNothing) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"shared", {"s0"}}});
    SecondProgram other(dict);
    constexpr int WORDS = 25;
    auto work = [](Program& p, char letter) {
        for (int i = 0; i < WORDS; ++i) {
            std::string word = std::string(1, letter) + std::to_string(i) + "word";
            std::string translation = std::string(1, letter) + "t" + std::to_string(i);
            std::vector<std::string_view> texts = {translation};
            ASSERT_EQ(retried([&] { return d::add_word(p, word, texts); }), d::ChangeResult::done);
            if (i % 5 == 4) {
                // `found` runs inside the retried lambda, so "shared" is looked up anew on every
                // attempt and a ref from before a busy answer is never reused.
                ASSERT_EQ(retried([&] { return d::add_translations(p, found(p, "shared"), texts); }),
                          d::ChangeResult::done);
                d::WordRef ref = found(p, std::string(1, letter) + std::to_string(i - 2) + "word");
                ASSERT_GE(ref.pos, 0);
                ASSERT_EQ(retried([&] { return d::delete_word(p, ref); }), d::ChangeResult::done);
            }
        }
    };
    std::thread first([&] { work(dict.p, 'a'); });
    std::thread second([&] { work(other.p, 'b'); });
    first.join();
    second.join();

    std::vector<Entry> entries = dictionary_test::read_dictionary(dict.p);
    // The second program reads exactly what the first one reads, so each program sees the other's
    // changes.
    EXPECT_EQ(entries, dictionary_test::read_dictionary(other.p));
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
    // Each thread keeps 25 - 5 = 20 words, so the total is 1 + 2 * 20 = 41 entries. "shared" has
    // its own translation plus 5 from each thread, 11 in all.
    EXPECT_EQ(entries.size(), 1u + 2 * (WORDS - WORDS / 5));
    for (const Entry& entry : entries) {
        if (entry.word == "shared") EXPECT_EQ(entry.translations.size(), 1u + 2 * (WORDS / 5));
        else
            EXPECT_EQ(entry.translations, std::vector<std::string>{entry.word.substr(0, 1) + "t" +
                                                                   entry.word.substr(1, entry.word.size() - 5)});
    }
}
