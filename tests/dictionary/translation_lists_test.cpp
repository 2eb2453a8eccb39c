// Translation lists: pages of five, lists ended by the end of the file, entries
// deleted in place, whole lists written and extended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/translation_lists.h"
#include "program/program.h"

using dictionary_test::codes;
using dictionary_test::Dict;
namespace d = dictionary;

namespace {

std::vector<std::string> texts(const d::ListPage& page) {
    std::vector<std::string> out;
    // Only the first `count` entries are filled. Each is a zero-ended array, so `.data()` reads it
    // up to its zero.
    for (int i = 0; i < page.count; ++i) out.push_back(page.text[static_cast<std::size_t>(i)].data());
    return out;
}

// Codes of the letter table's letters a, b, c, ...
constexpr int LETTER_CODES[] = {40, 50, 51, 52, 4, 53, 54, 3, 55, 56, 57, 58};

// A list of entries "a", "b", ... coded, each with its zero byte, and the end byte.
std::string list_of(int count) {
    // Each entry takes two bytes, its code and a zero. A list placed at offset 1 therefore has
    // entry i starting at 1 + 2i, and `count` may be at most 12, the size of LETTER_CODES.
    std::string out;
    for (int i = 0; i < count; ++i) out += codes({LETTER_CODES[i], 0});
    return out + "*";
}

std::vector<std::string> letters(int first, int count) {
    std::vector<std::string> out;
    for (int i = first; i < first + count; ++i) out.push_back(std::string(1, static_cast<char>('a' + i)));
    return out;
}

}  // namespace

TEST(TranslationLists, PagesHoldFiveEntriesAndTellWhetherTheListGoesOn) {
    struct Case {
        int entries;
        int page2_start;  // 0: no second page
    };
    // Up to five entries fit one page. Six or more need a second page starting at 1 + 2 * 5 = 11,
    // because the file's leading "*" puts the list at offset 1.
    const Case cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 11}, {12, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        Dict dict;
        dict.write("rec", "*" + list_of(c.entries));
        dict.open();
        d::ListPage page = d::read_list_page(dict.p, 1);
        int on_page = std::min(c.entries, 5);
        EXPECT_EQ(texts(page), letters(0, on_page));
        // `start` holds one more offset than there are entries on the page; the last one is where
        // the next entry would begin, and `start[5]` is where page two starts.
        for (int i = 0; i <= on_page; ++i) EXPECT_EQ(page.start[static_cast<std::size_t>(i)], 1 + 2 * i);
        EXPECT_EQ(page.has_next, c.page2_start != 0);
        if (c.page2_start == 0) continue;
        d::ListPage next = d::read_list_page(dict.p, page.start[5]);
        EXPECT_EQ(texts(next), letters(5, std::min(c.entries - 5, 5)));
    }
}

TEST(TranslationLists, AnEmptyEntryShowsAsAnEmptyLineInItsPlace) {
    Dict dict;
    // The codes make three entries: "a", an empty one and "b". Offset 0 is the leading end byte,
    // so a list read there is empty at once.
    dict.write("rec", "*" + codes({40, 0, 0, 50, 0}) + "*");
    dict.open();
    EXPECT_EQ(texts(d::read_list_page(dict.p, 1)), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(texts(d::read_list_page(dict.p, 0)), std::vector<std::string>{});
}

TEST(TranslationLists, TheEndOfTheFileEndsAList) {
    Dict dict;
    std::string long_entry(300, static_cast<char>(40));
    // The second entry runs into the end of the file with no zero byte, so it is not counted and
    // only "a" shows.
    dict.write("rec", "*" + codes({40, 0, 50}) + long_entry);  // no end byte; a damaged long entry
    dict.open();
    d::ListPage page = d::read_list_page(dict.p, 1);
    EXPECT_EQ(texts(page), std::vector<std::string>{"a"});
    EXPECT_EQ(page.start[1], 3);
    // This offset lies past the end of the file, so the page is empty and has no next page.
    d::ListPage end_record_list = d::read_list_page(dict.p, 0x202020);
    EXPECT_EQ(end_record_list.count, 0);
    EXPECT_FALSE(end_record_list.has_next);

    // The file is rewritten without reopening, and the next read sees the new contents.
    dict.write("rec", "*" + long_entry + std::string(1, '\0') + "*");
    page = d::read_list_page(dict.p, 1);
    EXPECT_EQ(texts(page), std::vector<std::string>{std::string(76, 'a')});  // cut at 76 codes
    // The shown text is cut to 76 characters, yet the next entry is found past the whole entry and
    // its zero: 1 + 300 + 1 = 302.
    EXPECT_EQ(page.start[1], 302);
}

TEST(TranslationLists, DeletingAnEntryMovesTheRestOfTheListDown) {
    Dict dict;
    // Through LETTER_CODES these are "a", "b", "ccc", "d", "f", "g" and "i", seven entries, of
    // which the first page shows five.
    const std::string seven = codes({40, 0, 50, 0, 51, 51, 51, 0, 52, 0, 53, 0, 54, 0, 55, 0}) + "*";
    dict.write("rec", "*" + seven + "**");
    dict.open();
    d::ListPage page = d::read_list_page(dict.p, 1);
    ASSERT_EQ(texts(page), (std::vector<std::string>{"a", "b", "ccc", "d", "f"}));
    d::delete_list_entry(dict.p, page.start[2], page.start[3]);
    // Removing "ccc" and its zero takes 4 bytes. The rest of the list moves down through its end
    // byte, which now sits at offset 13 instead of 17. Only the list moves, so offsets 14 to 16
    // keep their old bytes and the trailing "**" stays.
    EXPECT_EQ(dict.file("rec"), "*" + codes({40, 0, 50, 0, 52, 0, 53, 0, 54, 0, 55, 0}) + "*" + codes({0, 55, 0}) +
                                    "***");  // old last bytes stay
    EXPECT_EQ(texts(d::read_list_page(dict.p, 1)), (std::vector<std::string>{"a", "b", "d", "f", "g"}));
}

TEST(TranslationLists, DeletingTheOnlyEntryLeavesAnEmptyList) {
    Dict dict;
    dict.write("rec", "*" + codes({40, 40, 0}) + "*");
    dict.open();
    d::ListPage page = d::read_list_page(dict.p, 1);
    d::delete_list_entry(dict.p, page.start[0], page.start[1]);
    // The three bytes of "aa" go, and the end byte moves to offset 1. The old bytes 40, 0 and "*"
    // stay after it.
    EXPECT_EQ(dict.file("rec"), "**" + codes({40, 0}) + "*");
    EXPECT_EQ(d::read_list_page(dict.p, 1).count, 0);
}

TEST(TranslationLists, DeletingInAListEndedByTheEndOfTheFileEndsItThere) {
    Dict dict;
    dict.write("rec", "*" + codes({40, 0, 50, 0}));
    dict.open();
    d::ListPage page = d::read_list_page(dict.p, 1);
    d::delete_list_entry(dict.p, page.start[0], page.start[1]);
    // The list had no end byte. After "a" goes, "b" moves down and an end byte is written at
    // offset 3 in its place, while the old zero at offset 4 stays and the file keeps its length.
    EXPECT_EQ(dict.file("rec"), "*" + codes({50, 0}) + "*" + codes({0}));
    d::delete_list_entry(dict.p, 5, 5);  // nothing to remove
    // An end offset before the start offset leaves the file as it was, just like the empty range
    // before it.
    d::delete_list_entry(dict.p, 3, 1);
    EXPECT_EQ(dict.file("rec"), "*" + codes({50, 0}) + "*" + codes({0}));
}

TEST(TranslationLists, WriteListAppendsTheOldEntriesThenTheNewOnes) {
    Dict dict;
    // The file ends at 249 + 7 = 256.
    dict.write("rec", std::string(249, '*') + list_of(3));
    dict.open();
    const std::vector<std::string_view> two = {"d  ", "e"};
    d::Offset old_list = {249, 0, 0};
    ASSERT_TRUE(d::write_list(dict.p, &old_list, two));
    EXPECT_EQ(d::read_offset(dict.p.store.record_buf.list_offset.data()), 257u);  // 256 padded to 257
    // The new list repeats "a", "b" and "c" from the old list, then adds "d" (code 52) and "e"
    // (code 4). The trailing spaces of "d  " are not stored.
    EXPECT_EQ(dict.file("rec"),
              std::string(249, '*') + list_of(3) + "*" + codes({40, 0, 50, 0, 51, 0, 52, 0, 4, 0}) + "*");
    EXPECT_EQ(texts(d::read_list_page(dict.p, 249)), letters(0, 3));  // the old list stays

    ASSERT_TRUE(d::write_list(dict.p, nullptr, {}));
    // With no old list and no new entries, a list holding only its end byte goes at the file's
    // end: 257 + 10 codes + 1 end byte = 268.
    EXPECT_EQ(d::read_offset(dict.p.store.record_buf.list_offset.data()), 268u);
    EXPECT_EQ(dict.file("rec").substr(268), "*");
}

TEST(TranslationLists, CopyingAListWithoutItsEndByteStopsAtTheOldEndOfTheFile) {
    Dict dict;
    dict.write("rec", "*" + codes({40, 0, 50, 0}));
    dict.open();
    // The copy of "a" and "b" goes at the end of the file. The copy stops where the file ended
    // before copying began, so it never reads its own output, and it writes no end byte.
    d::copy_list_entries(dict.p, 1);
    EXPECT_EQ(dict.file("rec"), "*" + codes({40, 0, 50, 0, 40, 0, 50, 0}));
}
