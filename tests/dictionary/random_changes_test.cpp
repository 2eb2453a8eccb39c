// Long random sequences of changes checked after every step against a plain model:
// a vector of words in index order, each with its translations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>

#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/index_search.h"
#include "program/program.h"

using dictionary_test::Dict;
using dictionary_test::Entry;
namespace d = dictionary;

namespace {

// Runs random changes on one dictionary and keeps model_ as what its files must read back. Each
// step makes one change through the dictionary functions and mirrors it in the model, and check
// compares the two.
class RandomChanges {
public:
    explicit RandomChanges(unsigned seed) : random_(seed) { dict_.open(); }

    // A choice of 0–34 adds a word, 35–49 adds translations, 50–64 edits, 65–84 deletes a word and
    // 85–99 deletes a translation. An empty model always adds, because every other change picks an
    // existing word.
    void step() {
        int choice = pick(0, 99);
        if (model_.empty() || choice < 35) add();
        else if (choice < 50) more();
        else if (choice < 65) edit();
        else if (choice < 85) remove();
        else remove_translation();
    }

    // Besides the full read-back and the consistency check, each word is looked up. It must be
    // found at the model's first place not below it, which is the first of any words that are
    // equal once letters fold.
    void check() {
        ASSERT_EQ(dictionary_test::read_dictionary(dict_.p), model_) << last_;
        ASSERT_EQ(d::check_dictionary(dict_.p), std::vector<std::string>{}) << last_;
        for (const Entry& entry : model_) {
            std::int16_t found = 0;
            std::int32_t pos = d::find_word(dict_.p, d::record_count(dict_.p), entry.word.c_str(), found);
            ASSERT_EQ(found, 1) << entry.word;
            ASSERT_EQ(pos, lower_bound(entry.word)) << entry.word;
        }
    }

private:
    // Both bounds are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // Letters of the test table, with both cases (equal in the order) and bytes from 80h.
    std::string text(int min_length, int max_length, const char* alphabet) {
        std::string out;
        int length = pick(min_length, max_length);
        // Characters are drawn evenly from the alphabet, so spaces may land anywhere in the text.
        // Callers trim only the trailing ones.
        for (int i = 0; i < length; ++i) out += alphabet[pick(0, static_cast<int>(std::strlen(alphabet)) - 1)];
        return out;
    }
    std::string word() {
        return text(1, 9,
                    "abeHhTt \x82\x90"
                    "9");
    }
    // One translation in five gets two trailing spaces, which the model expects to be dropped when
    // stored.
    std::string translation() { return text(0, 14, "aeiouxyz th-") + (pick(0, 4) == 0 ? "  " : ""); }

    static std::string trimmed(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }

    // A linear search for the first model entry not below word under compare_words. This is the
    // place find_word reports and the place a new or edited word takes.
    std::int32_t lower_bound(const std::string& word) const {
        auto at = std::find_if(model_.begin(), model_.end(),
                               [&](const Entry& e) { return d::compare_words(word.c_str(), e.word.c_str()) <= 0; });
        return static_cast<std::int32_t>(at - model_.begin());
    }

    // Zero to seven translations. The views point into the strings of the returned vector, so the
    // caller keeps that vector alive while it uses them.
    std::vector<std::string> translations(std::vector<std::string_view>& views) {
        std::vector<std::string> texts;
        for (int i = pick(0, 7); i > 0; --i) texts.push_back(translation());
        for (const std::string& t : texts) views.push_back(t);
        return texts;
    }

    // Precondition: model_ is not empty, which step guarantees for every change except add.
    std::size_t any_word() { return static_cast<std::size_t>(pick(0, static_cast<int>(model_.size()) - 1)); }

    void add() {
        std::string w = trimmed(word());
        // An all-space word trims to empty, so "a" takes its place.
        if (w.empty()) w = "a";
        std::vector<std::string_view> views;
        std::vector<std::string> texts = translations(views);
        // The dialogs add only a word that is no headword: a second one is a fault the
        // check reports.
        if (same_text_elsewhere(w, model_.size())) return;
        last_ = "add " + w;
        ASSERT_EQ(d::add_word(dict_.p, w, views), d::ChangeResult::done);
        Entry entry{w, {}};
        for (const std::string& t : texts) entry.translations.push_back(trimmed(t));
        // The new word goes before any words equal to it once letters fold, since lower_bound
        // gives the first of them.
        model_.insert(model_.begin() + lower_bound(w), entry);
    }

    void more() {
        std::size_t i = any_word();
        std::vector<std::string_view> views;
        std::vector<std::string> texts = translations(views);
        last_ = "more for " + model_[i].word;
        // What fits is stored, the rest left out.
        auto& list = model_[i].translations;
        // The number of free entries, never negative. With LIST_MAX_ENTRIES - 1 entries and three
        // new ones, room is 1: the result is list_full and one translation is stored.
        std::size_t room = d::LIST_MAX_ENTRIES - std::min<std::size_t>(list.size(), d::LIST_MAX_ENTRIES);
        // Model index and record number agree because the model is kept in index order with no end
        // record.
        ASSERT_EQ(d::add_translations(dict_.p, d::word_at(dict_.p, static_cast<std::int32_t>(i)), views),
                  texts.size() > room ? d::ChangeResult::list_full : d::ChangeResult::done);
        for (std::size_t t = 0; t < texts.size() && t < room; ++t) list.push_back(trimmed(texts[t]));
    }

    // The first other word of exactly that text, into which an edit merges.
    std::optional<std::size_t> same_text_elsewhere(const std::string& w, std::size_t i) const {
        // The texts are compared byte for byte, so "house" and "House" are different texts here
        // although they are equal in the order.
        for (std::size_t j = 0; j < model_.size(); ++j)
            if (j != i && model_[j].word == w) return j;
        return std::nullopt;
    }

    // The edit of word i into word j's text: j takes the translations it lacks.
    d::ChangeResult merge(std::size_t i, std::size_t j) {
        // Keeps j's own translations first, then those of i that j lacks, in i's order. If the
        // result would exceed LIST_MAX_ENTRIES, the model stays as it was and list_full is
        // expected.
        std::vector<std::string> merged = model_[j].translations;
        for (const std::string& t : model_[i].translations)
            if (std::find(merged.begin(), merged.end(), t) == merged.end()) merged.push_back(t);
        if (merged.size() > static_cast<std::size_t>(d::LIST_MAX_ENTRIES)) return d::ChangeResult::list_full;
        model_[j].translations = merged;
        // j was written before i is erased, so the shift of later entries does not affect it.
        model_.erase(model_.begin() + static_cast<std::ptrdiff_t>(i));
        return d::ChangeResult::done;
    }

    void edit() {
        std::size_t i = any_word();
        std::string w = trimmed(word());
        last_ = "edit " + model_[i].word + " to " + w;
        d::ChangeResult result = d::edit_word(dict_.p, d::word_at(dict_.p, static_cast<std::int32_t>(i)), w);
        // An empty word is refused with empty_word, and the model stays unchanged.
        if (w.empty()) {
            ASSERT_EQ(result, d::ChangeResult::empty_word);
            return;
        }
        if (auto j = same_text_elsewhere(w, i)) {
            ASSERT_EQ(result, merge(i, *j));
            return;
        }
        ASSERT_EQ(result, d::ChangeResult::done);
        // The entry keeps its translations and is placed anew. Even an edit to its own text can
        // move it in front of earlier words that are equal to it once letters fold.
        Entry entry = model_[i];
        entry.word = w;
        model_.erase(model_.begin() + static_cast<std::ptrdiff_t>(i));
        model_.insert(model_.begin() + lower_bound(w), entry);
    }

    void remove() {
        std::size_t i = any_word();
        last_ = "delete " + model_[i].word;
        // The word leaves together with its translations, and no other entry changes.
        ASSERT_EQ(d::delete_word(dict_.p, d::word_at(dict_.p, static_cast<std::int32_t>(i))), d::ChangeResult::done);
        model_.erase(model_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    void remove_translation() {
        std::size_t i = any_word();
        auto& list = model_[i].translations;
        // A word without translations is skipped, which leaves this step without a change.
        if (list.empty()) return;
        // Entries are numbered from 1, and the expected text is passed along with the number.
        int entry = pick(1, static_cast<int>(list.size()));
        last_ = "delete translation " + std::to_string(entry) + " of " + model_[i].word;
        ASSERT_EQ(d::delete_translation(dict_.p, d::word_at(dict_.p, static_cast<std::int32_t>(i)), entry,
                                        list[static_cast<std::size_t>(entry - 1)]),
                  d::ChangeResult::done);
        list.erase(list.begin() + entry - 1);
    }

    // Each run is seeded, so a failing seed repeats the same changes.
    std::mt19937 random_;
    Dict dict_;
    std::vector<Entry> model_;
    // Describes the latest change and is printed with any failed check.
    std::string last_;
};

}  // namespace

TEST(RandomChanges, TheFilesAgreeWithTheModelAfterEveryChange) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomChanges run(seed);
        // 300 steps per seed, each followed by a full check.
        for (int step = 0; step < 300; ++step) {
            run.step();
            run.check();
            // An ASSERT inside step or check returns only from that member function, so the test
            // itself stops here once a fatal failure is recorded.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}
