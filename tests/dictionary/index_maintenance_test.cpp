// Index maintenance: tails written for long words, records appended, inserted, moved
// and removed across block boundaries, and the repair of an interrupted addition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "dictionary/index_maintenance.h"
#include "dictionary/index_search.h"
#include "program/program.h"

using dictionary_test::codes;
using dictionary_test::Dict;
namespace d = dictionary;

namespace {

// A record that tells its number: no real word, for tests of shifting only.
std::string numbered(int n) { return codes({1 + n % 250, 1 + n / 250, 9, 9, 9, 0, 0, 0, 1, 0, 0}); }

// Records numbered 0 to count-1 in order, with no end record, for tests that only shift records.
std::vector<std::string> numbered_index(int count) {
    std::vector<std::string> records;
    for (int n = 0; n < count; ++n) records.push_back(numbered(n));
    return records;
}

std::string join(const std::vector<std::string>& records) {
    std::string out;
    for (const std::string& r : records) out += r;
    return out;
}

// Copies one 11-byte index record into record_buf, which append_record and move_record write into
// .ndx.
void set_record_buf(Program& p, const std::string& bytes) { std::memcpy(&p.store.record_buf, bytes.data(), 11); }

}  // namespace

TEST(IndexMaintenance, StoreWordWritesATailOnlyForWordsLongerThanFiveCodes) {
    struct Case {
        int length;
        std::string sfx_before;
        std::string sfx_after;
        std::string tail_offset;
    };
    // Codes 1 to 76, the longest word a record holds: five codes in the head and up to 71 in the
    // tail.
    std::string codes76;
    for (int i = 1; i <= 76; ++i) codes76 += static_cast<char>(i);
    // A word of six codes puts its sixth code and a zero in .sfx. When .sfx is 256 bytes, offset
    // 256 cannot be stored, so one "0" filler comes first and the tail goes at 257 (1,1,0). Words
    // of five codes or fewer keep a zero tail offset and leave .sfx alone.
    const Case cases[] = {
        {5, " ", " ", codes({0, 0, 0})},
        {6, " ", " " + codes({6, 0}), codes({1, 0, 0})},
        {6, std::string(256, 'x'), std::string(256, 'x') + "0" + codes({6, 0}), codes({1, 1, 0})},
        {76, " ", " " + codes76.substr(5) + std::string(1, '\0'), codes({1, 0, 0})},
        {3, " ", " ", codes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Dict dict;
        dict.write("sfx", c.sfx_before);
        dict.open();
        ASSERT_TRUE(d::store_word(dict.p, reinterpret_cast<const std::uint8_t*>(codes76.c_str()), c.length));
        EXPECT_EQ(dict.file("sfx"), c.sfx_after);
        const auto& record = dict.p.store.record_buf;
        std::string head(reinterpret_cast<const char*>(record.head.data()), 5);
        // The head holds the first five codes, zero-filled when the word is shorter: length 3
        // gives 1,2,3,0,0.
        std::string expected_head = codes76.substr(0, std::min(c.length, 5));
        expected_head.resize(5, '\0');
        EXPECT_EQ(head, expected_head);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.tail_offset.data()), 3), c.tail_offset);
    }
}

// A new dictionary has only the end record, at 0. The appended record lands at 1, and
// insert_record(1, 0) brings it in front so the end record stays last.
TEST(IndexMaintenance, ANewWordInANewDictionaryTakesPlaceZero) {
    Dict dict;
    dict.open();
    set_record_buf(dict.p, numbered(7));
    d::append_record(dict.p);
    EXPECT_EQ(d::record_count(dict.p), 2);
    d::insert_record(dict.p, 1, 0);
    EXPECT_EQ(dict.file("ndx"), numbered(7) + std::string(11, ' '));
}

TEST(IndexMaintenance, InsertRecordMovesBlocksOfTwoHundredFromTheTopDown) {
    struct Case {
        int from, to;
    };
    // From 450, targets 250 and 50 move exactly 200 and 400 records, while 251, 249 and 49 fall
    // one record to either side of those counts. 450 to 450 moves nothing, and 10 to 3 stays
    // within one block.
    const Case cases[] = {{450, 450}, {450, 449}, {450, 251}, {450, 250}, {450, 249},
                          {450, 50},  {450, 49},  {450, 0},   {200, 0},   {10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Dict dict;
        std::vector<std::string> model = numbered_index(451);
        dict.write("ndx", join(model));
        dict.open();
        d::insert_record(dict.p, c.from, c.to);
        // The model: the record at from goes to position to, and the records between shift up by
        // one.
        std::rotate(model.begin() + c.to, model.begin() + c.from, model.begin() + c.from + 1);
        EXPECT_EQ(dict.file("ndx"), join(model));
    }
}

TEST(IndexMaintenance, MoveRecordTakesTheSourceOutAndPutsRecordBufInItsPlace) {
    struct Case {
        int target, source;
    };
    // Sources lie above and below the target, with gaps of 199, 200 and 201 records, so the
    // 200-record blocks are crossed in both directions.
    const Case cases[] = {{5, 5},   {0, 1},   {0, 200}, {0, 201},  {10, 411}, {1, 0},
                          {200, 0}, {201, 0}, {202, 1}, {420, 10}, {449, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " source " << c.source);
        Dict dict;
        std::vector<std::string> model = numbered_index(450);
        dict.write("ndx", join(model));
        dict.open();
        set_record_buf(dict.p, numbered(999));
        d::move_record(dict.p, c.target, c.source);
        model.erase(model.begin() + c.source);
        // Taking the source out first shifts every later place down by one. A target above the
        // source therefore ends one lower: target 200 with source 0 puts record_buf at 199.
        model.insert(model.begin() + (c.source >= c.target ? c.target : c.target - 1), numbered(999));
        EXPECT_EQ(dict.file("ndx"), join(model));
    }
}

TEST(IndexMaintenance, RemoveRecordShiftsTheRestDownAndShortensTheIndex) {
    struct Case {
        int pos;
        std::string extra;  // bytes after the last whole record
    };
    // The index is 499 numbered records plus the end record. Cases cover position 0, position 250,
    // position 498 (the last before the end record), and stray bytes after the index, which must
    // be dropped.
    const Case cases[] = {{0, ""}, {250, ""}, {498, ""}, {3, "xyz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        Dict dict;
        std::vector<std::string> model = numbered_index(499);
        model.push_back(std::string(11, ' '));
        dict.write("ndx", join(model) + c.extra);
        dict.open();
        d::remove_record(dict.p, c.pos);
        // The removed record is left in record_buf.
        EXPECT_EQ(std::memcmp(&dict.p.store.record_buf, model[static_cast<std::size_t>(c.pos)].data(), 11), 0);
        model.erase(model.begin() + c.pos);
        EXPECT_EQ(dict.file("ndx"), join(model));
        // 500 whole records less one leaves 499, and the stray bytes are gone.
        EXPECT_EQ(d::record_count(dict.p), 499);
    }
}

TEST(IndexMaintenance, AppendRecordWritesAfterTheLastWholeRecord) {
    Dict dict;
    // The partial record "half" after the end record is overwritten: the new record starts at byte
    // 22, right after the last whole record.
    dict.write("ndx", numbered(1) + std::string(11, ' ') + "half");
    dict.open();
    set_record_buf(dict.p, numbered(2));
    d::append_record(dict.p);
    EXPECT_EQ(dict.file("ndx"), numbered(1) + std::string(11, ' ') + numbered(2));
}

TEST(IndexMaintenance, OpeningMovesRecordsLeftAfterTheEndRecordToTheirPlaces) {
    Dict dict;
    dictionary_test::build_dictionary(dict, {{"ant", {"a1"}}, {"cat", {"c1"}}, {"eel", {"e1"}}});
    d::close_dictionary(dict.p);
    // Additions cut short after their records were appended: dog, then bee.
    Dict words;
    dictionary_test::build_dictionary(words, {{"bee", {"b1"}}, {"dog", {"d1", "d2"}}});
    // The main dictionary's files, and the index and .rec of a second dictionary built from bee
    // and dog.
    std::string ndx = dict.file("ndx");
    std::string rec = dict.file("rec");
    std::string words_ndx = words.file("ndx");
    // Appends record n of the second index to the main .ndx. Its list offset is raised by the main
    // .rec's length, because the second .rec is appended right after the main .rec.
    auto moved = [&](int n) {
        std::string record = words_ndx.substr(static_cast<std::size_t>(n) * 11, 11);
        std::uint32_t list = d::read_offset(reinterpret_cast<const std::uint8_t*>(record.data()) + 8);
        std::uint8_t bytes[3];
        // The raised offset must be storable, or the built files could not hold it.
        ASSERT_EQ(d::make_offset(static_cast<std::uint32_t>(rec.size() + list), bytes), 0);
        record.replace(8, 3, reinterpret_cast<char*>(bytes), 3);
        ndx += record;
    };
    std::string words_rec = words.file("rec");
    // dog goes after the end record first and then bee, as two additions cut short would leave
    // them.
    moved(1);
    moved(0);
    // Appended only after both moved calls, so rec.size() inside them was still the main .rec's
    // length.
    rec += words_rec;
    dict.write("ndx", ndx);
    dict.write("rec", rec);

    // Opening finds the records after the end record and moves each into its sorted place. The
    // result reads back in order and passes the check.
    dict.open();
    EXPECT_EQ(dictionary_test::read_dictionary(dict.p),
              (std::vector<dictionary_test::Entry>{
                  {"ant", {"a1"}}, {"bee", {"b1"}}, {"cat", {"c1"}}, {"dog", {"d1", "d2"}}, {"eel", {"e1"}}}));
    EXPECT_EQ(d::check_dictionary(dict.p), std::vector<std::string>{});
}

TEST(IndexMaintenance, AnIndexWithoutAnEndRecordIsLeftAsItIs) {
    Dict dict;
    const std::string ndx = numbered(3) + numbered(1);
    dict.write("ndx", ndx);
    dict.open();
    // With no end record in .ndx, recover_index returns 0 and writes nothing.
    EXPECT_EQ(d::recover_index(dict.p), 0);
    EXPECT_EQ(dict.file("ndx"), ndx);
    EXPECT_FALSE(d::check_dictionary(dict.p).empty());
}
