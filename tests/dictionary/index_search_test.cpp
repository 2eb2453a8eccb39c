// Index search: the order of words and the lower-bound search with its found flag.
#include <gtest/gtest.h>

#include "dictionary/fixture.h"
#include "dictionary/index_search.h"
#include "program/program.h"

using dictionary_test::Dict;
namespace d = dictionary;

namespace {

struct Found {
    std::int32_t pos;
    std::int16_t found;
    bool operator==(const Found&) const = default;
};

Found find(Program& p, std::int32_t count, const char* word) {
    std::int16_t found = -7;
    std::int32_t pos = d::find_word(p, count, word, found);
    return {pos, found};
}

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(IndexSearch, CompareFoldsOnlyAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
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
    EXPECT_EQ(find(dict.p, 0, ""), (Found{-1, 0}));
    EXPECT_EQ(find(dict.p, -5, "a"), (Found{-1, 0}));
}

TEST(IndexSearch, AmongEqualWordsTheFirstIsFound) {
    Dict dict;
    dictionary_test::build_dictionary(
        dict, {{"apple", {}}, {"house", {}}, {"House", {}}, {"house", {}}, {"zoo", {}}, {"zoo", {}}});
    EXPECT_EQ(find(dict.p, 7, "House"), (Found{1, 1}));
    EXPECT_EQ(find(dict.p, 7, "ZOO"), (Found{4, 1}));
    EXPECT_EQ(find(dict.p, 7, "hot"), (Found{1, 0}));
}

TEST(IndexSearch, LettersAt80hAndAboveAreNotFolded) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"caf\x82", {}}, {"caf\x90", {}}, {"longer than five", {}}});
    EXPECT_EQ(find(dict.p, 4, "CAF\x82"), (Found{0, 1}));
    EXPECT_EQ(find(dict.p, 4, "caf\x90"), (Found{1, 1}));
    EXPECT_EQ(find(dict.p, 4, "caf\x91"), (Found{2, 0}));
    EXPECT_EQ(find(dict.p, 4, "Longer than five"), (Found{2, 1}));
}
