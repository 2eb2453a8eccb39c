// The one UTF-8 decoder: characters, incomplete starts and malformed bytes, told
// apart as soon as the bytes read show it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "encoding/utf8.h"

namespace {

using encoding::Utf8Read;
using Status = Utf8Read::Status;

struct ReadCase {
    std::string_view bytes;
    Status status;
    std::size_t length;
    char32_t ch;
};

TEST(ReadUtf8, ReadsOneCharacterOrSaysWhyNot) {
    const ReadCase cases[] = {
        // clang-format off
        {"A",                  Status::character,  1, U'A'},
        {"\x7F",               Status::character,  1, 0x7F},
        {"\xC3\xA9z",          Status::character,  2, U'é'},
        {"\xE2\x82\xAC",       Status::character,  3, U'€'},
        {"\xF0\x9F\x98\x80",   Status::character,  4, U'😀'},
        {"\xF4\x8F\xBF\xBF",   Status::character,  4, 0x10FFFF},  // the last character
        {"\xEF\xBF\xBD",       Status::character,  3, 0xFFFD},
        {"\xC3",               Status::incomplete, 1, 0},
        {"\xE2\x82",           Status::incomplete, 2, 0},
        {"\xF0\x9F\x98",       Status::incomplete, 3, 0},
        {"\x80",               Status::malformed,  1, 0},         // a continuation byte first
        {"\xC0\xAF",           Status::malformed,  1, 0},         // overlong '/'
        {"\xC1\xBF",           Status::malformed,  1, 0},
        {"\xE0\x80\xAF",       Status::malformed,  1, 0},         // overlong, three bytes
        {"\xE0\x9F",           Status::malformed,  1, 0},         // overlong already at its second byte
        {"\xF0\x8F\xBF\xBF",   Status::malformed,  1, 0},         // overlong, four bytes
        {"\xED\xA0\x80",       Status::malformed,  1, 0},         // a surrogate
        {"\xED\xBF",           Status::malformed,  1, 0},         // a surrogate, seen at its second byte
        {"\xF4\x90\x80\x80",   Status::malformed,  1, 0},         // above U+10FFFF
        {"\xF5\x80\x80\x80",   Status::malformed,  1, 0},
        {"\xFF",               Status::malformed,  1, 0},
        {"\xC3(",              Status::malformed,  1, 0},         // the start cut by another character
        // clang-format on
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        Utf8Read read = encoding::read_utf8(c.bytes);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.length, c.length);
        if (c.status == Status::character) {
            EXPECT_EQ(read.ch, c.ch);
        }
    }
}

TEST(ReadUtf8, TextIsValidUpToTheFirstBadSequence) {
    struct Case {
        std::string_view text;
        std::size_t first_bad;
    };
    const Case cases[] = {
        {"plain", std::string_view::npos},
        {"søster €", std::string_view::npos},
        {"ab\xE2\x82", 2},     // cut at the end
        {"\xC0\xAF", 0},       // overlong
        {"x\xED\xA0\x80", 1},  // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(encoding::find_invalid_utf8(c.text), c.first_bad) << c.text;

    std::size_t pos = 1;
    char32_t ch = 0;
    ASSERT_TRUE(encoding::next_code_point("søster", pos, ch));
    EXPECT_EQ(ch, U'ø');
    EXPECT_EQ(pos, 3u);
    pos = 2;
    EXPECT_FALSE(encoding::next_code_point("ab\xE2\x82", pos, ch));
    EXPECT_EQ(pos, 2u) << "left where it was";
}

}  // namespace
