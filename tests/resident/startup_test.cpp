// Start-up on the delivered files: the active dictionary's font in the character
// generator and the dictionary open.
#include <gtest/gtest.h>

#include <string>

#include "config/settings_file.h"
#include "resident/startup.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

struct FontCase {
    const char* dict_number;  // the settings' active entry, from 1
    const char* charset;      // the Russian character set digit
    char32_t shown_at_80h;    // what code 80h shows after start-up
    char32_t shown_at_e0h;
};

void PrintTo(const FontCase& c, std::ostream* out) { *out << "entry " << c.dict_number << " set " << c.charset; }

class StartUpFont : public testing::TestWithParam<FontCase> {};

// Code 80h is А in both Russian sets; E0h is Т in the stored set 1, р in code page
// 866, and α in the ROM font.
TEST_P(StartUpFont, LoadsTheRussianLettersOrTheStandardFont) {
    const FontCase& c = GetParam();
    rig::Rig rig;
    std::string ini = rig.read_file("c/dravimol/dravimol.ini");
    auto put = [&](std::int32_t at, std::string text) { ini.replace(static_cast<std::size_t>(at), text.size(), text); };
    put(config::DICT_NUMBER_FIELD, c.dict_number);
    put(config::CHARSET_FIELD, c.charset);
    rig.write_file("c/dravimol/dravimol.ini", ini);
    // A Cyrillic font left loaded from before: start-up sets the one the dictionary needs.
    rig.start([&] { screen::load_font(rig.program, screen::FONT_CHARACTERS, "c:\\dravimol\\ruseng.rch"); });
    ASSERT_EQ(rig.pc.characters.character(0xE0), U'р');
    rig.queue("Enter");  // the introduction screen's key
    rig.start([&] { resident::start_up(rig.program); });
    ASSERT_TRUE(rig.went_resident());
    EXPECT_EQ(rig.pc.characters.character(0x80), c.shown_at_80h);
    EXPECT_EQ(rig.pc.characters.character(0xE0), c.shown_at_e0h);
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, StartUpFont,
                         testing::Values(FontCase{"1  ", "1", U'Ç', U'α'},    // engspa: the ROM font
                                         FontCase{"6  ", "1", U'А', U'Т'},    // ruseng, its own set
                                         FontCase{"6  ", "2", U'А', U'р'}));  // ruseng, code page 866

}  // namespace
