// Dictionary files: new and existing files, storable offsets and filler, records read
// back into whole words.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"
#include "program/program.h"

using dictionary_test::codes;
using dictionary_test::Dict;
namespace d = dictionary;

namespace {

// What read_record gave back: the coded word as a zero-ended string, and its three list-offset
// bytes.
struct ReadBack {
    std::string coded;
    std::string list;  // the three list bytes
};

// Both buffers start as CCh bytes, so any byte read_record leaves unset shows in the result. coded
// is taken only up to its first zero byte.
ReadBack read_back(Program& p, std::int32_t n) {
    std::uint8_t coded[d::WORD_SIZE];
    std::uint8_t list[3];
    std::memset(coded, 0xCC, sizeof coded);
    std::memset(list, 0xCC, sizeof list);
    d::read_record(p, n, coded, list);
    return {reinterpret_cast<char*>(coded), std::string(reinterpret_cast<char*>(list), 3)};
}

}  // namespace

TEST(DictionaryFiles, ANewDictionaryGetsItsFirstContents) {
    Dict dict;
    // No dictionary files exist on the empty drive, so open creates them: .ndx holds the end
    // record, .sfx one space and .rec one "*".
    dict.open();
    EXPECT_EQ(dict.file("ndx"), std::string(11, ' '));
    EXPECT_EQ(dict.file("sfx"), " ");
    EXPECT_EQ(dict.file("rec"), "*");
    // record_count counts whole 11-byte records in .ndx, and here there is only the end record.
    EXPECT_EQ(d::record_count(dict.p), 1);
    ReadBack end = read_back(dict.p, 0);  // tail offset 202020h lies beyond .sfx
    EXPECT_EQ(end.coded, "     ");
    EXPECT_EQ(end.list, "   ");
    d::close_dictionary(dict.p);
    // Closing releases every handle the dictionary opened, so the DOS layer has none left open.
    EXPECT_EQ(dict.p.pc.dos().open_count(), 0);
}

TEST(DictionaryFiles, ExistingFilesAreOpenedAsTheyAre) {
    Dict dict;
    const std::string ndx = codes({1, 2, 3, 0, 0, 0, 0, 0, 1, 0, 0}) + std::string(11, ' ') + "xy";
    dict.write("ndx", ndx);
    dict.write("sfx", " 0");
    dict.write("rec", std::string("*\1\0*", 4));
    dict.open();
    EXPECT_EQ(dict.file("ndx"), ndx);
    EXPECT_EQ(dict.file("sfx"), " 0");
    EXPECT_EQ(d::record_count(dict.p), 2);  // the two bytes after the last whole record do not count
    // Record 2 would start in the two stray bytes and is not whole, so it reads back as an empty
    // word.
    EXPECT_EQ(read_back(dict.p, 2).coded, "");
}

TEST(DictionaryFiles, AFileThatExistsButCannotBeOpenedIsNeverEmptied) {
    Dict dict;
    dict.write("ndx", "keep me");
    dict.rig.write_file("c/other", "x");
    auto& dos = dict.p.pc.dos();
    // Opens another file until DOS returns no more handles, so the dictionary's own open of .ndx
    // must fail.
    while (dos.open("c:\\other", pc::OpenMode::read) != pc::INVALID_HANDLE) {}
    dict.open();
    // The failed open leaves the handle invalid and the existing .ndx untouched, and record_count
    // gives 0 with no .ndx open.
    EXPECT_EQ(dict.p.store.ndx_handle, pc::INVALID_HANDLE);
    EXPECT_EQ(dict.file("ndx"), "keep me");
    EXPECT_EQ(d::record_count(dict.p), 0);
}

TEST(DictionaryFiles, MakeOffsetAcceptsOnlyUnbrokenRunsOfNonZeroBytes) {
    struct Case {
        std::uint32_t value;
        int result;
        std::string bytes;
    };
    // Offsets are three bytes, lowest first, and a zero byte may be followed only by zeros. So 257
    // (0101h) is stored as 1,1,0. 256 (0100h) and 65601 (010041h) are refused with 1, as is any
    // value of 2^24 or more.
    const Case cases[] = {
        // clang-format off
        {0, 0, codes({0, 0, 0})},        {65, 0, codes({0x41, 0, 0})},     {256, 1, ""},
        {257, 0, codes({1, 1, 0})},      {16640, 1, ""},                   {65536, 1, ""},
        {65601, 1, ""},                  {65793, 0, codes({1, 1, 1})},     {0xFFFFFF, 0, codes({0xFF, 0xFF, 0xFF})},
        {0x1010101, 1, ""},  // 2^24 and above cannot be stored: refused, not wrapped
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::uint8_t out[3] = {0, 0, 0};
        EXPECT_EQ(d::make_offset(c.value, out), c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 3), c.bytes);
            // Every accepted value reads back unchanged through read_offset.
            EXPECT_EQ(d::read_offset(out), c.value);
        }
    }
}

// 256 has a zero low byte, so one "*" filler is appended to .rec and its new length 257 is the
// offset. .sfx at 65536 (10000h) gets 257 "0" bytes to reach 65793 (010101h), the next length
// make_offset accepts.
TEST(DictionaryFiles, ReserveOffsetPadsWithFillerToTheNextStorableLength) {
    Dict dict;
    dict.write("rec", std::string(256, '*'));
    dict.write("sfx", std::string(65536, 'x'));
    dict.open();
    std::uint8_t out[3];
    ASSERT_TRUE(d::reserve_offset(dict.p, d::DictFile::rec, d::REC_FILLER, out));
    EXPECT_EQ(d::read_offset(out), 257u);
    EXPECT_EQ(dict.file("rec"), std::string(257, '*'));
    ASSERT_TRUE(d::reserve_offset(dict.p, d::DictFile::sfx, d::SFX_FILLER, out));
    EXPECT_EQ(d::read_offset(out), 65793u);
    EXPECT_EQ(dict.file("sfx"), std::string(65536, 'x') + std::string(257, '0'));
    // A length that is storable already is returned as it is, and nothing is appended.
    ASSERT_TRUE(d::reserve_offset(dict.p, d::DictFile::sfx, d::SFX_FILLER, out));  // already storable
    EXPECT_EQ(d::read_offset(out), 65793u);
    EXPECT_EQ(dict.file("sfx").size(), 65793u);
}

// A .rec grown to OFFSET_LIMIT bytes leaves no room for a further offset. Both offset_room and
// reserve_offset refuse, and the file keeps its size.
TEST(DictionaryFiles, ReserveOffsetRefusesAFileBeyondTheReachOfAnOffset) {
    Dict dict;
    dict.write("rec", "*");
    std::filesystem::resize_file(dict.rig.host_path(dict.relative("rec")), d::OFFSET_LIMIT);
    dict.open();
    std::uint8_t out[3];
    EXPECT_FALSE(d::offset_room(dict.p, d::DictFile::rec));
    EXPECT_FALSE(d::reserve_offset(dict.p, d::DictFile::rec, d::REC_FILLER, out));
    EXPECT_EQ(std::filesystem::file_size(dict.rig.host_path(dict.relative("rec"))), d::OFFSET_LIMIT);
}

TEST(DictionaryFiles, RecordsReadBackAsWholeCodedWords) {
    Dict dict;
    dict.write("ndx", codes({1, 2, 3, 4, 5, 0, 0, 0, 0x41, 0, 0}) +      // five codes: no tail
                          codes({1, 2, 3, 4, 5, 3, 0, 0, 1, 1, 1}) +     // six: one code in .sfx
                          codes({7, 0, 0, 0, 0, 0, 0, 0, 0x41, 0, 5}) +  // list bytes after a zero
                          std::string(11, ' '));
    // Byte 0 is the leading space. Record 1's tail offset 3 points at code 6 followed by a zero,
    // so that record reads back with six codes.
    dict.write("sfx", std::string(" 0\0", 3) + codes({6, 0}));
    dict.open();
    struct Case {
        std::int32_t n;
        std::string coded;
        std::string list;
    };
    // Record 2 shows that once a list byte is zero, the bytes after it read as zero: 41h,0,5 comes
    // back as 41h,0,0. Numbers outside 0 to 3 give an empty word and three zero list bytes.
    const Case cases[] = {
        {0, codes({1, 2, 3, 4, 5}), codes({0x41, 0, 0})},
        {1, codes({1, 2, 3, 4, 5, 6}), codes({1, 1, 1})},
        {2, codes({7}), codes({0x41, 0, 0})},
        {3, "     ", "   "},
        {-1, "", codes({0, 0, 0})},
        {4, "", codes({0, 0, 0})},
        {INT32_MAX, "", codes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ReadBack got = read_back(dict.p, c.n);
        EXPECT_EQ(got.coded, c.coded);
        EXPECT_EQ(got.list, c.list);
    }
}

// Leading and inner spaces count, and only the run at the end is dropped, so " a b " gives 4.
TEST(DictionaryFiles, TrimmedLengthDropsTrailingSpacesOnly) {
    EXPECT_EQ(d::trimmed_length("house   "), 5);
    EXPECT_EQ(d::trimmed_length(" a b "), 4);
    EXPECT_EQ(d::trimmed_length("   "), 0);
    EXPECT_EQ(d::trimmed_length(""), 0);
}
