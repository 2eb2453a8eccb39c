// The data builder: fields land on their offsets, and sources that cannot fit fail.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout.h"

namespace {

// Fills pad each line so the next field starts on its offset, counted from the start of the file.
// "Mode" with fourteen dots and ": " ends at 19, so "ON " starts at 20 and CRLF ends the line at
// 24. "next" at 25 takes nine dashes and CRLF, so "1  " starts at 40. A line starting with "##" is
// not copied.
TEST(DataBuilder, SettingsFieldsLandOnTheirOffsetsWithCrLfLines) {
    std::string built =
        data_builder::build_settings("## not copied\nMode{{fill:.}}: {{20:ON }}\nnext{{fill:-}}\n{{40:1  }}\n");
    EXPECT_EQ(built.substr(0, 25), "Mode..............: ON \r\n");
    EXPECT_EQ(built.substr(20, 3), "ON ");
    EXPECT_EQ(built.substr(40, 3), "1  ");
    EXPECT_EQ(built.substr(25, 15), "next---------\r\n");
}

// A field fails when the text before it already passes its offset, when no fill reaches it, when
// its braces are unclosed, or when its offset is no number.
TEST(DataBuilder, SettingsThatCannotPlaceAFieldFail) {
    for (const char* source : {"far too long a caption here: {{10:ON }}",  // text runs past the offset
                               "short {{20:ON }}",                         // no fill to reach it
                               "{{20:ON", "{{x:ON }}"}) {
        EXPECT_THROW(data_builder::build_settings(source), std::runtime_error) << source;
    }
}

// Record n starts at (n - 1) * 82 and holds 80 text bytes plus CRLF. The highest number sets the
// count, and numbers not given are blank records. The text keeps its leading blank and is
// converted to code page 437.
TEST(DataBuilder, MessagesBecomeRecordsOf82Bytes) {
    std::string built = data_builder::build_messages("# comment\n3|Esc Quit\n\n102| Über \n");
    ASSERT_EQ(built.size(), 102u * 82u);
    EXPECT_EQ(built.substr(2 * 82, 82), "Esc Quit" + std::string(72, ' ') + "\r\n");
    EXPECT_EQ(built.substr(101 * 82, 7),
              " \x9A"
              "ber  ");  // code page 437
    EXPECT_EQ(built.substr(0, 82), std::string(80, ' ') + "\r\n");
}

// An 80-character text, a duplicate number, numbers 0 and 401, a non-number, a line without a bar
// and bytes with no code page character are each refused.
TEST(DataBuilder, MessagesThatCannotBeRecordsFail) {
    for (const std::string& source :
         {std::string("1|") + std::string(80, 'x'), std::string("1|a\n1|b"), std::string("0|a"), std::string("401|a"),
          std::string("x|a"), std::string("no bar"), std::string("1|\xE2\x82\xAC")}) {
        EXPECT_THROW(data_builder::build_messages(source), std::runtime_error) << source;
    }
}

}  // namespace
