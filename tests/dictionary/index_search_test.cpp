// Index search: the order of words and the lower-bound search with its found flag,
// taken on stored-set text under either Russian character set.
#include <gtest/gtest.h>

#include "dictionary/fixture.h"
#include "dictionary/index_search.h"
#include "encoding/r_set_map.h"
#include "program/program.h"

using dictionary_test::Dict;
namespace d = dictionary;

namespace {

// The position and found flag from find_word, compared as a pair.
struct Found {
    std::int32_t pos;
    std::int16_t found;
    bool operator==(const Found&) const = default;
};

// found starts at -7, which no case expects, so a case passes only if find_word wrote the flag.
Found find(Program& p, std::int32_t count, const char* word) {
    std::int16_t found = -7;
    std::int32_t pos = d::find_word(p, count, word, found);
    return {pos, found};
}

// Reduces a comparison to -1, 0 or 1, because the cases check only its sign.
int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(IndexSearch, CompareFoldsOnlyAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The "[" and "_" cases hold only if letters compare as capitals: "[" (5Bh) sorts above "a"
    // because "a" counts as "A" (41h). "a\xff" against "A\x01" shows that bytes compare as
    // unsigned.
    const Case cases[] = {
        {"house", "HOUSE", 0}, {"hous", "house", -1}, {"house", "hous", 1},  {"", "", 0},
        {"", "a", -1},         {"[", "a", 1},         {"_", "A", 1},         {"\x82", "\x90", -1},  // é, É
        {"\x90", "\x82", 1},   {"a\xff", "A\x01", 1}, {"zebra", "mouse", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " : " + c.b);
        EXPECT_EQ(sign(d::compare_words(c.a, c.b)), c.sign);
    }
}

TEST(IndexSearch, FindsTheFirstRecordNotBelowTheWord) {
    Dict dict;
    // count 3 covers both words and the end record. A word above every headword, like "zebra" or
    // "mousetrap", gets the end record's place 2 with found 0. A prefix such as "hous" sorts below
    // its longer word.
    dictionary_test::build_dictionary(dict, {{"house", {}}, {"mouse", {}}});
    struct Case {
        const char* word;
        Found result;
    };
    const Case cases[] = {
        {"house", {0, 1}},     {"HOUSE", {0, 1}}, {"horse", {0, 0}}, {"hous", {0, 0}},
        {"mousetrap", {2, 0}}, {"zebra", {2, 0}}, {"mouse", {1, 1}}, {"", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(find(dict.p, 3, c.word), c.result);
    }
}

TEST(IndexSearch, TheEndRecordBoundsTheSearchAndEmptyIndexesGiveMinusOne) {
    Dict dict;
    dict.open();
    EXPECT_EQ(find(dict.p, 1, "zebra"), (Found{0, 0}));
    EXPECT_EQ(find(dict.p, 1, "#032#032#032#032#032"), (Found{0, 1}));  // the end record's own text
    // A count of zero or less means there are no records, so the result is -1 with found 0.
    EXPECT_EQ(find(dict.p, 0, ""), (Found{-1, 0}));
    EXPECT_EQ(find(dict.p, -5, "a"), (Found{-1, 0}));
}

TEST(IndexSearch, AmongEqualWordsTheFirstIsFound) {
    Dict dict;
    // house, House and house are equal once letters fold, so the search finds the first of them,
    // at 1. "hot" sorts before all three, so it gets place 1 with found 0.
    dictionary_test::build_dictionary(
        dict, {{"apple", {}}, {"house", {}}, {"House", {}}, {"house", {}}, {"zoo", {}}, {"zoo", {}}});
    EXPECT_EQ(find(dict.p, 7, "House"), (Found{1, 1}));
    EXPECT_EQ(find(dict.p, 7, "ZOO"), (Found{4, 1}));
    EXPECT_EQ(find(dict.p, 7, "hot"), (Found{1, 0}));
}

TEST(IndexSearch, LettersAt80hAndAboveAreNotFolded) {
    Dict dict;
    // Bytes 82h and 90h stay apart, so "caf\x90" sorts after "caf\x82" and "caf\x91" falls before
    // the third word. The third word is longer than five codes, so its comparison reaches the tail
    // in .sfx.
    dictionary_test::build_dictionary(dict, {{"caf\x82", {}}, {"caf\x90", {}}, {"longer than five", {}}});
    EXPECT_EQ(find(dict.p, 4, "CAF\x82"), (Found{0, 1}));
    EXPECT_EQ(find(dict.p, 4, "caf\x90"), (Found{1, 1}));
    EXPECT_EQ(find(dict.p, 4, "caf\x91"), (Found{2, 0}));
    EXPECT_EQ(find(dict.p, 4, "Longer than five"), (Found{2, 1}));
}

TEST(IndexSearch, RussianWordsAreComparedInTheStoredSetUnderBothCharacterSets) {
    // The stored set puts small а (81h) before capital Б (82h); code page 866 shows
    // them as A0h and 81h, in the other order. The index holds the stored order.
    const std::vector<std::string> stored = {"\x81\x83", "\x82", "\x8B\xAD\xA9", "\x8B\xAD\xA9\xE3\xE1\xF1", "\xFD"};
    struct Case {
        std::string word;  // stored set
        Found expected;
    };
    const Case cases[] = {
        {"\x81\x83", {0, 1}}, {"\x82", {1, 1}}, {"\x8B\xAD\xA9", {2, 1}}, {"\x8B\xAD\xA9\xE3\xE1\xF1", {3, 1}},
        {"\xFD", {4, 1}},     {"\x81", {0, 0}}, {"\x82\x81", {2, 0}},     {"\xFC", {4, 0}},
    };
    // The dictionary is always built under set 1, and only the set of the searched text changes.
    // Both sets must give the same places.
    for (std::int16_t set : {std::int16_t{1}, std::int16_t{2}}) {
        Dict dict(dictionary_test::letter_table(), 1);
        std::vector<dictionary_test::Entry> entries;
        for (const std::string& word : stored) entries.push_back({word, {}});
        dictionary_test::build_dictionary(dict, entries);
        dict.p.config.cyrillic_set = set;
        for (const Case& c : cases) {
            std::string screen = c.word;
            // Under set 2 the searched text is first converted into that set, yet the expected
            // results are the ones for the stored bytes.
            if (set == 2)
                for (char& b : screen) b = static_cast<char>(encoding::stored_to_r_set(static_cast<std::uint8_t>(b)));
            SCOPED_TRACE(testing::Message() << "set " << set << " word " << testing::PrintToString(screen));
            // Six records: the five words and the end record.
            EXPECT_EQ(find(dict.p, 6, screen.c_str()), c.expected);
        }
    }
}
