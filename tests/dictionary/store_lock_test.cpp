// Two programs on one dictionary (as two terminals would run them): a change in one
// holds off the other's reads and changes, and no change of either is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "program/program.h"

using dictionary_test::Dict;
using dictionary_test::Entry;
namespace d = dictionary;

namespace {

// A second program on the same drive root, with the same dictionary open.
struct SecondProgram {
    explicit SecondProgram(Dict& dict) : machine(dict.rig.drive_root()), p(machine) {
        dictionary_test::set_paths(p);
        d::load_subst_table(p);
        d::open_dictionary(p);
    }
    pc::Pc machine;
    Program p;
};

}  // namespace

TEST(StoreLock, AChangeHoldsOffTheOtherProgramsSearch) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"cat", {}}});
    SecondProgram other(dict);
    std::atomic<bool> released{false};
    std::optional<d::StoreLock> change;
    change.emplace(dict.p, d::LockKind::exclusive);
    std::thread reader([&] {
        std::int16_t found = 0;
        d::find_word(other.p, d::record_count(other.p), "cat", found);
        EXPECT_TRUE(released.load());
        EXPECT_EQ(found, 1);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    released = true;
    change.reset();
    reader.join();
}

TEST(StoreLock, NestedHoldersShareOneLockAndReleaseItAtTheEnd) {
    Dict dict;
    dict.open();
    {
        d::StoreLock outer(dict.p, d::LockKind::shared);
        d::StoreLock inner(dict.p, d::LockKind::exclusive);
        EXPECT_EQ(dict.p.store.lock_depth, 2);
        EXPECT_TRUE(dict.p.store.lock_exclusive);
    }
    EXPECT_EQ(dict.p.store.lock_depth, 0);
    SecondProgram other(dict);  // opening takes the exclusive lock: it would wait forever if still held
    EXPECT_EQ(other.p.store.lock_depth, 0);
}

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
            ASSERT_EQ(d::add_word(p, word, texts), d::ChangeResult::done);
            if (i % 5 == 4) {
                ASSERT_EQ(d::add_translations(p, d::find_word_ref(p, "shared"), texts), d::ChangeResult::done);
                std::string earlier = std::string(1, letter) + std::to_string(i - 2) + "word";
                d::WordRef ref = d::find_word_ref(p, earlier);
                ASSERT_GE(ref.pos, 0);
                ASSERT_EQ(d::delete_word(p, ref), d::ChangeResult::done);
            }
        }
    };
    std::thread first([&] { work(dict.p, 'a'); });
    std::thread second([&] { work(other.p, 'b'); });
    first.join();
    second.join();

    std::vector<Entry> entries = dictionary_test::read_dictionary(dict.p);
    EXPECT_EQ(entries, dictionary_test::read_dictionary(other.p));
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
    EXPECT_EQ(entries.size(), 1u + 2 * (WORDS - WORDS / 5));
    for (const Entry& entry : entries) {
        if (entry.word == "shared") EXPECT_EQ(entry.translations.size(), 1u + 2 * (WORDS / 5));
        else EXPECT_EQ(entry.translations, std::vector<std::string>{entry.word.substr(0, 1) + "t" + entry.word.substr(1, entry.word.size() - 5)});
    }
}
