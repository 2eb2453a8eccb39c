// The changes of the dictionary dialogs: results in the files, words found again
// after another program moved them, refusals that leave every file as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/dictionary_changes.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/index_search.h"
#include "program/program.h"

using dictionary_test::Dict;
using dictionary_test::Entry;
using Entries = std::vector<Entry>;
using Texts = std::vector<std::string_view>;
namespace d = dictionary;

namespace {

// Returns whatever find_word_ref filled in, found or not; an absent word leaves pos at -1, as a
// later test checks.
d::WordRef ref(Program& p, const char* word) {
    d::WordRef found;
    d::find_word_ref(p, word, found);
    return found;
}

}  // namespace

TEST(DictionaryChanges, ANewWordTakesItsSortedPlaceWithItsTranslationsInOrder) {
    Dict dict;
    dict.open();
    // Trailing blanks are dropped from words and translations, and an empty translation keeps its
    // place in the list, as the read-back below shows.
    EXPECT_EQ(d::add_word(dict.p, "mouse  ", Texts{"rat", "", "mouse trap"}), d::ChangeResult::done);
    EXPECT_EQ(d::add_word(dict.p, "zebra", Texts{}), d::ChangeResult::done);  // after every word
    EXPECT_EQ(d::add_word(dict.p, "a longer word", Texts{"long  "}), d::ChangeResult::done);
    const std::string ndx = dict.file("ndx"), rec = dict.file("rec");
    // An empty or all-blank word is refused before any file is touched: the index and record file
    // stay byte for byte as they were.
    for (const char* empty : {"", "   "})
        EXPECT_EQ(d::add_word(dict.p, empty, Texts{"x"}), d::ChangeResult::empty_word);
    EXPECT_EQ(dict.file("ndx"), ndx);
    EXPECT_EQ(dict.file("rec"), rec);
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
              (Entries{{"a longer word", {"long"}}, {"mouse", {"rat", "", "mouse trap"}}, {"zebra", {}}}));
    EXPECT_EQ(dict.file("ndx").substr(33), std::string(11, ' '));
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
}

TEST(DictionaryChanges, MoreTranslationsMakeANewListOfTheOldThenTheNew) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"cat", {"gato", "felino", "minino"}}, {"dog", {"perro"}}});
    const std::string rec_before = dict.file("rec");
    // The enlarged list is written anew after the old one, old translations first, so the record
    // file only grows and its earlier bytes stay as they were.
    EXPECT_EQ(d::add_translations(dict.p, ref(dict.p, "cat"), Texts{"micho", "gata"}), d::ChangeResult::done);
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
              (Entries{{"cat", {"gato", "felino", "minino", "micho", "gata"}}, {"dog", {"perro"}}}));
    EXPECT_EQ(dict.file("rec").substr(0, rec_before.size()), rec_before);  // the old list stays
}

TEST(DictionaryChanges, AnEditedWordMovesToItsNewPlaceWithItsTranslations) {
    Dict dict;
    dictionary_test::build_dictionary(
        dict, {{"ant", {"hormiga"}}, {"cow", {"vaca"}}, {"mouse", {"raton"}}, {"yak", {"yak"}}});
    // Editing moves the word to its sorted place and takes its translations along: mouse becomes
    // cat and lands before cow, ant lands before yak, and a blank new word is refused.
    EXPECT_EQ(d::edit_word(dict.p, ref(dict.p, "mouse"), "cat  "), d::ChangeResult::done);
    EXPECT_EQ(d::edit_word(dict.p, ref(dict.p, "ant"), "the longest animal"), d::ChangeResult::done);
    EXPECT_EQ(d::edit_word(dict.p, ref(dict.p, "cow"), "   "), d::ChangeResult::empty_word);
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
              (Entries{{"cat", {"raton"}}, {"cow", {"vaca"}}, {"the longest animal", {"hormiga"}}, {"yak", {"yak"}}}));
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
}

// A word corrected into a headword that is there already: one headword keeps both
// lists, as the import merges entries of one headword, since the look-up would reach
// only one of two records. Words equal only in letter case stay apart, as the import
// keeps them.
struct MergeCase {
    // Case name, used both as the generated test name and in printouts.
    const char* name;
    Entries before;
    const char* word;  // corrected
    const char* into;  // its new text
    d::ChangeResult result;
    Entries after;  // empty: every file as it was
};

// Lets the test framework print a case by its name instead of by its bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

// Each case corrects one headword into another's text: the corrected word's translations follow
// the target's with repeats dropped, and 48 + 2 = 50 fit while 49 + 2 = 51 leave every file
// unchanged with list_full.
class EditIntoAHeadword : public testing::TestWithParam<MergeCase> {};

TEST_P(EditIntoAHeadword, MergesTheLists) {
    const MergeCase& c = GetParam();
    Dict dict;
    dictionary_test::build_dictionary(dict, c.before);
    // Snapshots of the three files, compared whole when the case expects every file as it was.
    const std::string ndx = dict.file("ndx"), sfx = dict.file("sfx"), rec = dict.file("rec");
    EXPECT_EQ(d::edit_word(dict.p, ref(dict.p, c.word), c.into), c.result);
    if (c.after.empty()) {
        EXPECT_EQ(dict.file("ndx"), ndx);
        EXPECT_EQ(dict.file("sfx"), sfx);
        EXPECT_EQ(dict.file("rec"), rec);
    } else {
        EXPECT_EQ(dictionary_test::read_dictionary(dict.p), c.after);
    }
    // Merged or refused, the files must still pass the consistency check.
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
}

// Returns t1 to tcount, count distinct translations for filling a list.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n) texts.push_back("t" + std::to_string(n));
    return texts;
}
// A numbered list with more texts after it, the expected result of a merge.
std::vector<std::string> numbered_then(int count, std::initializer_list<std::string> more) {
    std::vector<std::string> texts = numbered(count);
    texts.insert(texts.end(), more);
    return texts;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, EditIntoAHeadword, testing::Values(
    MergeCase{"below", {{"cat", {"gato"}}, {"dog", {"perro"}}}, "cat", "dog  ", d::ChangeResult::done,
              {{"dog", {"perro", "gato"}}}},
    MergeCase{"above", {{"ant", {"hormiga"}}, {"cat", {"gato"}}, {"dog", {"perro"}}}, "dog", "ant",
              d::ChangeResult::done, {{"ant", {"hormiga", "perro"}}, {"cat", {"gato"}}}},
    MergeCase{"repeats_dropped", {{"cat", {"can", "", "gato"}}, {"dog", {"perro", "can", ""}}}, "cat", "dog",
              d::ChangeResult::done, {{"dog", {"perro", "can", "", "gato"}}}},
    MergeCase{"nothing_new", {{"cat", {"perro"}}, {"dog", {"perro"}}}, "cat", "dog", d::ChangeResult::done,
              {{"dog", {"perro"}}}},
    MergeCase{"fills_the_list", {{"cat", {"x", "y"}}, {"dog", numbered(48)}}, "cat", "dog", d::ChangeResult::done,
              {{"dog", numbered_then(48, {"x", "y"})}}},
    MergeCase{"does_not_fit", {{"cat", {"x", "y"}}, {"dog", numbered(49)}}, "cat", "dog",
              d::ChangeResult::list_full, {}},
    MergeCase{"itself", {{"cat", {"gato"}}, {"dog", {"perro"}}}, "dog", "dog", d::ChangeResult::done,
              {{"cat", {"gato"}}, {"dog", {"perro"}}}},
    MergeCase{"letter_case_apart", {{"cat", {"gato"}}, {"dog", {"perro"}}}, "cat", "DOG", d::ChangeResult::done,
              {{"DOG", {"gato"}}, {"dog", {"perro"}}}}),
    [](const testing::TestParamInfo<MergeCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST(DictionaryChanges, DeletingWordsAndTranslations) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"ant", {"a1", "a2", "a3"}}, {"bee", {"b1"}}, {"cow", {}}});
    // Deleting bee leaves three records: ant, cow and the record after the last word.
    EXPECT_EQ(d::delete_word(dict.p, ref(dict.p, "bee")), d::ChangeResult::done);
    EXPECT_EQ(d::record_count(dict.p), 3);
    // The text at the given one-based place must match: once a2 is gone, place 2 holds a3 and the
    // same call returns word_gone.
    EXPECT_EQ(d::delete_translation(dict.p, ref(dict.p, "ant"), 2, "a2"), d::ChangeResult::done);
    EXPECT_EQ(d::delete_translation(dict.p, ref(dict.p, "ant"), 2, "a2"), d::ChangeResult::word_gone);  // now a3
    // A place beyond the list, or any place in a word without translations, returns word_gone as
    // well.
    EXPECT_EQ(d::delete_translation(dict.p, ref(dict.p, "ant"), 3, ""), d::ChangeResult::word_gone);
    EXPECT_EQ(d::delete_translation(dict.p, ref(dict.p, "cow"), 1, ""), d::ChangeResult::word_gone);
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p), (Entries{{"ant", {"a1", "a3"}}, {"cow", {}}}));
    // Position 2 is now the record after the last word, and deleting it is refused.
    EXPECT_EQ(d::delete_word(dict.p, d::word_at(dict.p, 2)), d::ChangeResult::word_gone);  // the end record
}

TEST(DictionaryChanges, AWordIsFoundAgainAfterAnotherChangeMovedIt) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"house", {"casa"}}, {"House", {"Casa"}}, {"zoo", {"zoo"}}});
    // References taken before any change: the second house spelling by position, zoo by look-up.
    d::WordRef second_house = d::word_at(dict.p, 1);
    d::WordRef zoo = ref(dict.p, "zoo");
    ASSERT_EQ(d::add_word(dict.p, "ant", Texts{}), d::ChangeResult::done);  // moves both down one
    d::WordRef moved = second_house;
    // relocate finds the same word again after ant pushed it from 1 to 2, and updates the
    // reference.
    ASSERT_EQ(d::relocate(dict.p, moved), d::Lookup::found);
    EXPECT_EQ(moved.pos, 2);
    // The stale reference still deletes the right word; afterwards relocate reports it absent.
    EXPECT_EQ(d::delete_word(dict.p, second_house), d::ChangeResult::done);
    EXPECT_EQ(d::relocate(dict.p, moved), d::Lookup::absent);
    d::WordRef found;
    EXPECT_EQ(d::find_word_ref(dict.p, "hut", found), d::Lookup::absent);
    EXPECT_EQ(found.pos, -1);
    // Look-up ignores letter case and trailing blanks: HOUSE finds the remaining house at position
    // 1.
    EXPECT_EQ(d::find_word_ref(dict.p, "HOUSE  ", found), d::Lookup::found);
    EXPECT_EQ(found.pos, 1);
    // zoo's reference was taken before two changes moved it, yet more translations still reach it.
    EXPECT_EQ(d::add_translations(dict.p, zoo, Texts{"parque"}), d::ChangeResult::done);
    EXPECT_EQ(d::delete_word(dict.p, second_house), d::ChangeResult::word_gone);
    EXPECT_EQ(d::edit_word(dict.p, second_house, "hut"), d::ChangeResult::word_gone);
    // An edit accepts a reference whose list grew since it was taken, as long as the word is the
    // same; once the word itself was edited, delete_word refuses the old reference.
    EXPECT_EQ(d::edit_word(dict.p, zoo, "zoom"), d::ChangeResult::done);  // same word, newer list
    EXPECT_EQ(d::delete_word(dict.p, zoo), d::ChangeResult::word_gone);   // edited since
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
              (Entries{{"ant", {}}, {"house", {"casa"}}, {"zoom", {"zoo", "parque"}}}));
}

// Whichever set a word is typed under, it is placed by its stored form: the words added under set
// 2 and under set 1 end up in one sorted index, stored_order.
TEST(DictionaryChanges, RussianWordsChangedUnderEitherCharacterSetKeepTheStoredOrder) {
    // Code page 866 words typed under character set 2, then stored-set words typed
    // under set 1: one index in stored order, every word found again under both.
    Dict dict(dictionary_test::letter_table(), 2);
    dict.open();
    for (const char* r_set : {"\xEF", "\x81\xA0", "\xA0\xA1", "\xA4\xAE\xAC\xA8\xAA\xA8"})  // я Ба аб домики
        ASSERT_EQ(d::add_word(dict.p, r_set, Texts{"r"}), d::ChangeResult::done);
    dict.p.config.cyrillic_set = 1;
    for (const char* stored : {"\x80", "\xFC"})  // А Я
        ASSERT_EQ(d::add_word(dict.p, stored, Texts{"s"}), d::ChangeResult::done);
    // Set 1 is in force here, so the word to edit is looked up by its stored-set form and renamed
    // into a single letter.
    ASSERT_EQ(d::edit_word(dict.p, ref(dict.p, "\x8B\xA7\xA3\x97\x9F\x97"), "\x81"), d::ChangeResult::done);  // to а

    const std::vector<std::string> stored_order = {"\x80", "\x81", "\x81\x83", "\x82\x81", "\xFC", "\xFD"};
    std::vector<std::string> words;
    for (const Entry& entry : dictionary_test::read_dictionary(dict.p)) words.push_back(entry.word);
    EXPECT_EQ(words, stored_order);
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
    // Each word read back under a set and looked up under that same set must come back at its own
    // position.
    for (std::int16_t set : {std::int16_t{1}, std::int16_t{2}}) {
        dict.p.config.cyrillic_set = set;
        for (std::size_t n = 0; n < stored_order.size(); ++n) {
            char screen[d::WORD_SIZE];
            d::read_word(dict.p, static_cast<std::int32_t>(n), screen);
            EXPECT_EQ(ref(dict.p, screen).pos, static_cast<std::int32_t>(n)) << "set " << set << " word " << n;
        }
    }
}

// Each case grows one file to OFFSET_LIMIT bytes while the dictionary is closed, so any change
// that must append to that file would need an offset past 24 bits.
TEST(DictionaryChanges, AFileThatWouldNeedAnOffsetBeyond24BitsRefusesTheChange) {
    namespace fs = std::filesystem;
    struct Case {
        const char* full;  // the file grown to 2^24 bytes
        const char* word;
        d::ChangeResult add;
    };
    const Case cases[] = {
        {"rec", "owl", d::ChangeResult::offset_limit},
        {"sfx", "butterfly", d::ChangeResult::offset_limit},
        {"sfx", "owl", d::ChangeResult::done},  // five codes or fewer need no tail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.full) + " " + c.word);
        Dict dict;
        dictionary_test::build_dictionary(dict, {{"cat", {"gato"}}});
        d::close_dictionary(dict.p);
        fs::resize_file(dict.rig.host_path(dict.relative(c.full)), d::OFFSET_LIMIT);
        dict.open();
        const std::string ndx = dict.file("ndx");
        const std::string other = dict.file(std::string(c.full) == "rec" ? "sfx" : "rec");
        EXPECT_EQ(d::add_word(dict.p, c.word, Texts{"x"}), c.add);
        // A refusal leaves the index, the other file and the full file's size as they were.
        if (c.add != d::ChangeResult::done) {
            EXPECT_EQ(dict.file("ndx"), ndx);
            EXPECT_EQ(dict.file(std::string(c.full) == "rec" ? "sfx" : "rec"), other);
            EXPECT_EQ(fs::file_size(dict.rig.host_path(dict.relative(c.full))), d::OFFSET_LIMIT);
        }
        // Adding translations fails only when rec is full, while renaming to the longer
        // caterpillar fails only when sfx is full.
        d::ChangeResult more = d::add_translations(dict.p, ref(dict.p, "cat"), Texts{"y"});
        EXPECT_EQ(more, std::string(c.full) == "rec" ? d::ChangeResult::offset_limit : d::ChangeResult::done);
        d::ChangeResult edit = d::edit_word(dict.p, ref(dict.p, "cat"), "caterpillar");
        EXPECT_EQ(edit, std::string(c.full) == "sfx" ? d::ChangeResult::offset_limit : d::ChangeResult::done);
    }
}

// An index with no records at all refuses additions, and the refusal leaves the empty index and
// the one-byte record file untouched.
TEST(DictionaryChanges, AnIndexWithoutRecordsRefusesAdditions) {
    Dict dict;
    dict.write("ndx", "");
    dict.open();
    EXPECT_EQ(d::add_word(dict.p, "cat", Texts{}), d::ChangeResult::no_index);
    EXPECT_EQ(dict.file("ndx"), "");
    EXPECT_EQ(dict.file("rec"), "*");
    d::close_dictionary(dict.p);  // no dictionary open: no lock to wait for, and nothing to add to
    // The same result comes back with nothing open.
    EXPECT_EQ(d::add_word(dict.p, "cat", Texts{}), d::ChangeResult::no_index);
}

TEST(DictionaryChanges, AListNeverGrowsPastWhatEveryReaderReads) {
    Dict dict;
    std::vector<std::string> held;
    for (int n = 1; n <= 48; ++n) held.push_back("t" + std::to_string(n));
    // A list holds at most 50 translations: 48 held plus three offered stores the first two and
    // returns list_full.
    dictionary_test::build_dictionary(dict, {{"cat", held}});
    // What fits is stored, the rest is left out.
    EXPECT_EQ(d::add_translations(dict.p, ref(dict.p, "cat"), Texts{"a", "b", "c"}), d::ChangeResult::list_full);
    held.insert(held.end(), {"a", "b"});
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p), (Entries{{"cat", held}}));
    // A full list takes nothing more, nor does a new word of more than a list holds.
    const std::string ndx = dict.file("ndx"), rec = dict.file("rec");
    // A full list refuses even one more, and a new word with 51 translations is refused whole,
    // leaving both files unchanged.
    EXPECT_EQ(d::add_translations(dict.p, ref(dict.p, "cat"), Texts{"d"}), d::ChangeResult::list_full);
    std::vector<std::string_view> fifty_one(51, "x");
    EXPECT_EQ(d::add_word(dict.p, "dog", fifty_one), d::ChangeResult::list_full);
    EXPECT_EQ(dict.file("ndx"), ndx);
    EXPECT_EQ(dict.file("rec"), rec);
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
}
