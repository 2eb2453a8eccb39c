// Word coding: the substitution table as loaded, coding and decoding, the r-set conversion.
#include <gtest/gtest.h>

#include <cstring>

#include "dictionary/fixture.h"
#include "dictionary/word_coding.h"
#include "program/program.h"

using dictionary_test::codes;
using dictionary_test::Dict;

namespace {

std::string encode(const Program& p, const std::string& text) {
    std::uint8_t coded[dictionary::WORD_SIZE];
    dictionary::encode_word(p, text.c_str(), coded);
    // Reading the buffer as a C string stops at the zero byte that ends the coded word.
    return reinterpret_cast<char*>(coded);
}

std::string decode(const Program& p, const std::string& coded) {
    // Each table entry keeps at most four characters, so four times WORD_SIZE is enough for any
    // coded word.
    char text[4 * dictionary::WORD_SIZE];
    dictionary::decode_word(p, reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
    return text;
}

std::string entry(const Program& p, int code) { return p.store.subst_table[static_cast<std::size_t>(code)].data(); }

}  // namespace

// Entries are tried in table order and the first that matches wins, not the longest one, as the
// "ea" case shows.
TEST(WordCoding, CodesAndDecodesByTheFirstMatchingEntry) {
    Dict dict;
    dict.open();
    struct Case {
        const char* text;
        std::string coded;
        const char* decoded;
    };
    const Case cases[] = {
        {"", "", ""},
        {"that", codes({1, 40, 2}), "that"},
        {"ea", codes({4, 40}), "ea"},          // e (4) matches before ea (5)
        {"The", codes({99, 3, 4}), "The"},     // no "Th": T then h then e
        {"a b", codes({40, 119, 50}), "a b"},  // a space is SPACE_CODE
        {"a@b", codes({40, 254, 50}), "a?b"},  // unmatched: code 254, read back as its entry
        {"@", codes({254}), "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode(dict.p, c.text), c.coded);
        EXPECT_EQ(decode(dict.p, c.coded), c.decoded);
    }
}

// Loading puts a space at entry 119 whatever the file says there and keeps entry 0 empty. Entry
// 10, " q", comes earlier than 119, so it takes " q" first and only the last space becomes 119.
TEST(WordCoding, SpaceIsAlwaysCode119UnlessAnEarlierEntryStartsWithASpace) {
    auto table = dictionary_test::letter_table();
    table[119] = "xyz";
    table[10] = " q";
    Dict dict(table);
    dict.open();
    EXPECT_EQ(entry(dict.p, 119), " ");
    EXPECT_EQ(encode(dict.p, " q "), codes({10, 119}));
    EXPECT_EQ(decode(dict.p, codes({119, 119})), "  ");
    EXPECT_EQ(entry(dict.p, 0), "");
}

TEST(WordCoding, UnmatchedCharactersAdvanceByTheLengthOfEntry254ButNeverPastTheText) {
    auto table = dictionary_test::letter_table();
    table[254] = "@@";
    Dict dict(table);
    dict.open();
    // Entry 254 is two characters long, so one unmatched step eats "%%". For "a%" only one
    // character is left, and the step stops at the end of the text.
    EXPECT_EQ(encode(dict.p, "%%a"), codes({254, 40}));  // "%%" is one unmatched character of two
    EXPECT_EQ(encode(dict.p, "a%"), codes({40, 254}));
}

TEST(WordCoding, EmptyEntriesNeverMatchAndLongLinesKeepFourCharacters) {
    Dict dict;
    // Table lines are numbered from 1, so "abcdefg" becomes entry 3 and "b" entry 4. Nothing after
    // the Ctrl-Z is loaded.
    dict.write("sbs",
               "\n\nabcdefg\nb\n\x1A"
               "c\n");  // lines 1, 2 empty; Ctrl-Z ends the file
    dict.open();
    EXPECT_EQ(entry(dict.p, 3), "abcd");
    EXPECT_EQ(entry(dict.p, 5), "");  // after Ctrl-Z
    EXPECT_EQ(entry(dict.p, 254), "");
    // "abcd" is coded as 3 and the remaining "b" as 4.
    EXPECT_EQ(encode(dict.p, "abcdb"), codes({3, 4}));
    // An unmatched "z" takes one character each time, so "zz" gives two codes of 254.
    EXPECT_EQ(encode(dict.p, "zz"), codes({254, 254}));  // an empty entry 254 still advances
}

TEST(WordCoding, CrLfTableLoadsAsLf) {
    Dict lf;
    lf.open();
    Dict crlf;
    crlf.write("sbs", dictionary_test::sbs_file(dictionary_test::letter_table(), "\r\n"));
    crlf.open();
    EXPECT_EQ(lf.p.store.subst_table, crlf.p.store.subst_table);
    EXPECT_EQ(entry(crlf.p, 1), "th");
}

TEST(WordCoding, LoadingEmptiesTheTableWhenTheFileIsMissing) {
    Dict dict;
    dict.open();
    // The path names a file that is not there. Loading then returns false and leaves entries
    // empty.
    std::strcpy(dict.p.config.files.sbs_path.data(), "c:\\dravimol\\none.sbs");
    EXPECT_FALSE(dictionary::load_subst_table(dict.p));
    EXPECT_EQ(entry(dict.p, 1), "");
}

TEST(WordCoding, RSetTextIsStoredInTheStoredSetOnlyUnderCharacterSet2) {
    // The letter table holds each stored byte 80h-AFh at code 120 + (b - 80h) and
    // E0h-FDh at code 170 + (b - E0h).
    auto code_of = [](int stored) { return stored < 0xE0 ? 120 + stored - 0x80 : 170 + stored - 0xE0; };
    struct Case {
        std::int16_t set;
        int typed;   // screen byte
        int stored;  // byte whose entry codes it
        int shown;   // screen byte decoding gives back
    };
    const Case cases[] = {
        {2, 0xA0, 0x81, 0xA0}, {2, 0x81, 0x82, 0x81}, {2, 0xF9, 0x9B, 0xF9},
        {2, 0xEF, 0xFD, 0xEF}, {2, 0x80, 0x80, 0x80},  // in neither column
        {2, 0xFA, 0xFA, 0x9E}, {2, 0xFB, 0xFB, 0xEE}, {2, 0xFC, 0xFC, 0x9F},
        {2, 0xFD, 0xFD, 0xEF}, {1, 0xA0, 0xA0, 0xA0}, {0, 0xFA, 0xFA, 0xFA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " byte " << std::hex << c.typed);
        Dict dict(dictionary_test::letter_table(), c.set);
        dict.open();
        std::string coded = encode(dict.p, std::string(1, static_cast<char>(c.typed)));
        EXPECT_EQ(coded, codes({code_of(c.stored)}));
        EXPECT_EQ(decode(dict.p, coded), std::string(1, static_cast<char>(c.shown)));
    }
}

TEST(WordCoding, DecodingCutsATextLongerThanItsBuffer) {
    Dict dict;
    dict.open();
    char text[4];
    const std::string coded = codes({1, 1, 1});
    // Three "th" codes would decode to six characters. A 4-byte buffer holds three of them and the
    // ending zero, which gives "tht".
    dictionary::decode_word(dict.p, reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
    EXPECT_STREQ(text, "tht");
}
