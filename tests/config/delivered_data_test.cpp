// The delivered settings and message files, as the build lays them out.
#include <gtest/gtest.h>

#include <string>

#include "config/settings_file.h"
#include "program/program.h"
#include "support/rig.h"

namespace {

TEST(DeliveredSettings, StartInDictionaryModeWithEngspaActive) {
    rig::Rig rig;
    config::ListEntry name = config::read_settings(rig.program);
    const config::Config& c = rig.program.config;
    EXPECT_EQ(c.dict_mode, 1);
    EXPECT_EQ(c.auto_mode + c.auto_beep + c.text_mode, 0);
    EXPECT_EQ(c.dict_number, 0);
    EXPECT_EQ(c.dict_count, 6);
    EXPECT_STREQ(name.data(), "engspa  ");
    EXPECT_EQ(config::read_charset_digit(rig.program), 2);

    std::string file = rig.read_file("c/dravimol/dravimol.ini");
    const char* names[] = {"engspa  ", "gereng  ", "daneng  ", "poreng  ", "croeng  ", "ruseng  "};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(file.substr(config::list_entry_offset(n), 8), names[n]);
    // Room for new names: at least 15 blank entries inside the file after the list.
    for (int n = 6; n < 6 + 15; ++n) {
        ASSERT_LE(config::list_entry_offset(n) + 8, static_cast<std::int32_t>(file.size()));
        EXPECT_EQ(file.substr(config::list_entry_offset(n), 8), "        ") << n;
    }
    // Every field that is written has its full width in the file.
    EXPECT_EQ(file.substr(20, 3), "ON ");
    for (int offset : {233, 268, 368}) EXPECT_EQ(file.substr(offset, 3), "OFF") << offset;
    EXPECT_EQ(file.substr(923, 3), "1  ");
    EXPECT_EQ(file.substr(839, 1), "2");
}

TEST(DeliveredMessages, HoldFixedRecordsWithATextForEveryNumberShown) {
    rig::Rig rig;
    std::string file = rig.read_file("c/dravimol/dravimol.msg");
    ASSERT_GE(file.size(), 101u * 82u);
    ASSERT_EQ(file.size() % 82, 0u);
    for (std::size_t n = 1; n <= file.size() / 82; ++n) {
        std::string record = file.substr((n - 1) * 82, 82);
        EXPECT_EQ(record.substr(80), "\r\n") << n;
        bool shown = !(n == 1 || n == 55 || n == 59 || (n >= 70 && n <= 78) || n == 80);
        if (shown && n <= 101) {
            EXPECT_NE(record.substr(0, 79).find_first_not_of(' '), std::string::npos) << n;
        }
    }
}

}  // namespace
