// Start-up on the delivered files: the active dictionary's font in the character
// generator and the dictionary open.
#include <gtest/gtest.h>

#include <filesystem>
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

namespace {

constexpr const char* CREDITS_THEN_HOT_KEYS =
    " Made by the dravimol project.\n"
    " Dictionaries from FreeDict, under the licences their owners chose.\n"
    " Word lists by the FreeDict authors and contributors.\n\n"
    " To look up a word please press Left Shift and Ctrl together   \n\n";

// Each text found after the one before it.
void expect_in_order(const std::string& text, std::initializer_list<const char*> parts) {
    std::size_t at = 0;
    for (const char* part : parts) {
        std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "'" << part << "' after " << at << " in:\n" << text;
        at = found + std::string_view(part).size();
    }
}

TEST(StartUp, ClearsTheScreenShowsTheIntroductionWaitsForAKeyThenTheBanner) {
    rig::Rig rig;
    rig.pc.video_page()[0] = 'x';
    rig.start([&] { resident::start_up(rig.program); });
    EXPECT_FALSE(rig.finished());
    EXPECT_EQ(rig.row(0), std::string(80, ' '));
    std::string intro = rig.stdout_text();
    expect_in_order(intro, {"\n", "DRAVIMOL - the pop-up bilingual dictionary \n\n", "such \n",
                            "grammar notes of the active dictionary. \n\n", "Press any key to go on \n"});
    EXPECT_TRUE(intro.ends_with("Press any key to go on \n"));

    rig.pc.video_page()[0] = 'x';
    rig.press("Space");
    EXPECT_TRUE(rig.went_resident());
    EXPECT_EQ(rig.row(0), std::string(80, ' '));
    std::string banner = rig.stdout_text().substr(intro.size());
    expect_in_order(banner, {" DRAVIMOL - memory-resident pop-up bilingual dictionary \n",
                             " Translates the word at the cursor inside any text-mode program \n\n",
                             CREDITS_THEN_HOT_KEYS, "please press Ctrl and F8"});
    EXPECT_EQ(banner.find(" DRAVIMOL"), 0u);
    EXPECT_EQ(rig.program.popup.last_char_height, 0);
}

struct MissingFile {
    const char* name;
    const char* file;     // removed from c:\dravimol
    bool intro_shown;     // the introduction's key wait comes first
    std::string printed;  // what standard output ends with
};

void PrintTo(const MissingFile& m, std::ostream* out) { *out << m.name; }

class StartUpFailure : public testing::TestWithParam<MissingFile> {};

TEST_P(StartUpFailure, EndsWithItsMessageAndExitCode1HookingNothing) {
    const MissingFile& m = GetParam();
    rig::Rig rig;
    std::filesystem::remove(rig.host_path(std::string("c/dravimol/") + m.file));
    pc::FarPtr bios_timer = rig.pc.get_vector(0x08);
    rig.start([&] { resident::start_up(rig.program); });
    if (m.intro_shown) {
        EXPECT_FALSE(rig.finished());
        rig.press("Enter");
    }
    EXPECT_EQ(rig.exit_code(), 1);
    EXPECT_TRUE(rig.stdout_text().ends_with(m.printed)) << rig.stdout_text();
    EXPECT_EQ(rig.pc.get_vector(0x08), bios_timer);
    EXPECT_EQ(rig.pc.process().current_psp(), rig.pc.process().shell_psp());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, StartUpFailure, testing::Values(
    MissingFile{"substitution", "engspa.sbs", false,
                "\n Error: the active dictionary's substitution (.sbs) file is missing! \n\n"},
    MissingFile{"hot_keys", "dravimol.kys", true,
                " Word lists by the FreeDict authors and contributors.\n\n"
                "\n\n Error: \"dravimol.kys\" file is missing! \n\n\n"}
), [](const testing::TestParamInfo<MissingFile>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// A settings file saved with LF line ends has its fields elsewhere: start-up says
// so, rather than that some file is missing.
TEST(StartUp, ASettingsFileWithoutItsCrEndsNamingTheLineEnds) {
    rig::Rig rig;
    std::string ini = rig.read_file("c/dravimol/dravimol.ini");
    std::string lf_only;
    for (char c : ini)
        if (c != '\r') lf_only += c;
    rig.write_file("c/dravimol/dravimol.ini", lf_only);
    rig.start([&] { resident::start_up(rig.program); });
    EXPECT_EQ(rig.exit_code(), 1);
    EXPECT_NE(rig.stdout_text().find("\"dravimol.ini\" has lost the CR of its CR LF line ends"), std::string::npos)
        << rig.stdout_text();
    EXPECT_EQ(rig.stdout_text().find("substitution"), std::string::npos) << rig.stdout_text();
    EXPECT_EQ(rig.pc.dos().open_count(), 0);
}

}  // namespace
