// Selecting the active dictionary: language pair, character set and file paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/dictionary_selection.h"
#include "config/install_directory.h"
#include "config/settings_file.h"
#include "program/program.h"
#include "settings_image.h"
#include "support/rig.h"

namespace {

using config::slot_text;

// One selection: a dictionary name, the settings file's character-set field, and the language, set
// and paths that selecting it must give.
struct SelectionCase {
    const char* name;
    const char* charset_field;  // the 3 characters at the character-set offset
    // Names match ignoring case. In these cases daneng gives 0, engspa 1, gereng 2, poreng 3,
    // ruseng 4, croeng 5, and any other name 6.
    std::int16_t language_id;
    // Only ruseng takes the settings file's character-set digit; every other name gets 0.
    std::int16_t cyrillic_set;
    const char* font_path;
    const char* grammar_path;
};

// Keeps the test names CTest lists short and the same from run to run.
void PrintTo(const SelectionCase& c, std::ostream* out) { *out << '"' << c.name << "\" set " << c.charset_field[0]; }

class SelectDictionary : public testing::TestWithParam<SelectionCase> {};

// Writes a settings image whose only set field is the character set, builds the file set, then
// selects by name and checks what the selection left in the config.
TEST_P(SelectDictionary, SetsLanguageCharacterSetAndPaths) {
    const SelectionCase& c = GetParam();
    rig::Rig rig(rig::Drive::empty);
    rig.write_file("c/dravimol/dravimol.ini",
                   config_test::SettingsImage().put(config::CHARSET_FIELD, c.charset_field).bytes());
    config::build_file_set(rig.program);
    config::select_dictionary(rig.program, c.name);
    const config::Config& cfg = rig.program.config;
    EXPECT_EQ(cfg.language_id, c.language_id);
    EXPECT_EQ(cfg.cyrillic_set, c.cyrillic_set);
    EXPECT_STREQ(cfg.dict_name.data(), c.name);
    EXPECT_EQ(slot_text(cfg.files.font_path), c.font_path);
    EXPECT_EQ(slot_text(cfg.files.grammar_path), c.grammar_path);
}

// Paths keep the case the name was given in. For ruseng, set 1 gives the .cch/.cgr pair, while
// sets 2 and 0 give .rch/.rgr. Other names get .chr/.grm whatever the set. rusengx is not ruseng
// and gets 6. An empty name still gets paths of a bare extension.
INSTANTIATE_TEST_SUITE_P(
    Names, SelectDictionary,
    testing::Values(SelectionCase{"daneng", "1  ", 0, 0, "c:\\dravimol\\daneng.chr", "c:\\dravimol\\daneng.grm"},
                    SelectionCase{"engspa", "2  ", 1, 0, "c:\\dravimol\\engspa.chr", "c:\\dravimol\\engspa.grm"},
                    SelectionCase{"ENGSPA", "0  ", 1, 0, "c:\\dravimol\\ENGSPA.chr", "c:\\dravimol\\ENGSPA.grm"},
                    SelectionCase{"gereng", "0  ", 2, 0, "c:\\dravimol\\gereng.chr", "c:\\dravimol\\gereng.grm"},
                    SelectionCase{"poreng", "0  ", 3, 0, "c:\\dravimol\\poreng.chr", "c:\\dravimol\\poreng.grm"},
                    SelectionCase{"croeng", "0  ", 5, 0, "c:\\dravimol\\croeng.chr", "c:\\dravimol\\croeng.grm"},
                    SelectionCase{"ruseng", "1  ", 4, 1, "c:\\dravimol\\ruseng.cch", "c:\\dravimol\\ruseng.cgr"},
                    SelectionCase{"ruseng", "2  ", 4, 2, "c:\\dravimol\\ruseng.rch", "c:\\dravimol\\ruseng.rgr"},
                    SelectionCase{"RusEng", "0  ", 4, 0, "c:\\dravimol\\RusEng.rch", "c:\\dravimol\\RusEng.rgr"},
                    SelectionCase{"rusengx", "1  ", 6, 0, "c:\\dravimol\\rusengx.chr", "c:\\dravimol\\rusengx.grm"},
                    SelectionCase{"", "1  ", 6, 0, "c:\\dravimol\\.chr", "c:\\dravimol\\.grm"}),
    [](const testing::TestParamInfo<SelectionCase>& param_info) {
        // Index plus name keeps each test name unique, since ruseng appears twice. An empty name
        // becomes "empty" because a test name needs text.
        return "n" + std::to_string(param_info.index) + "_" +
               (*param_info.param.name ? param_info.param.name : "empty");
    });

// No file set is built here, so the paths' directory comes from the install drive alone. An
// unknown name gets LANG_OTHER.
TEST(SelectDictionary, EightCharacterNameFillsTheSlotsExactly) {
    rig::Rig rig(rig::Drive::empty);
    rig.program.config.install_drive = 'z';
    config::select_dictionary(rig.program, "mydictio");
    const config::FileSet& f = rig.program.config.files;
    EXPECT_EQ(slot_text(f.ndx_path), "z:\\dravimol\\mydictio.ndx");
    EXPECT_EQ(slot_text(f.rec_path), "z:\\dravimol\\mydictio.rec");
    EXPECT_EQ(slot_text(f.sfx_path), "z:\\dravimol\\mydictio.sfx");
    EXPECT_EQ(slot_text(f.sbs_path), "z:\\dravimol\\mydictio.sbs");
    // "z:\dravimol\" is 12 characters, the name 8 and ".ndx" 4, giving 24.
    EXPECT_EQ(slot_text(f.ndx_path).size(), 24u);
    EXPECT_EQ(rig.program.config.language_id, config::LANG_OTHER);
}

// The setup step reads no settings file and takes character set 1 for ruseng. It sets the language
// and paths but leaves dict_name as it was.
TEST(SelectDictionary, SetupStepTakesCharacterSetOneAndLeavesTheName) {
    rig::Rig rig(rig::Drive::empty);  // no settings file: the setup step does not read it
    std::strcpy(rig.program.config.dict_name.data(), "engspa");
    config::select_dictionary(rig.program, "ruseng", config::Selection::setup_step);
    EXPECT_EQ(rig.program.config.cyrillic_set, 1);
    EXPECT_EQ(rig.program.config.language_id, config::LANG_RUSENG);
    EXPECT_STREQ(rig.program.config.dict_name.data(), "engspa");
    EXPECT_EQ(slot_text(rig.program.config.files.font_path), "c:\\dravimol\\ruseng.cch");
    // The character set's letter is the twentieth character of the Russian paths.
    EXPECT_EQ(slot_text(rig.program.config.files.grammar_path)[19], 'c');
}

// Trailing blanks are cut in place. Leading and inner blanks stay, a name of blanks only becomes
// empty, and an empty string stays empty.
TEST(TrimBlanks, RemovesTrailingBlanksOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"croeng  ", "croeng"}, Case{"        ", ""}, Case{" a b ", " a b"},
                   Case{"mydictio", "mydictio"}, Case{"", ""}}) {
        // 16 bytes hold every case's input with its terminator.
        char buffer[16];
        std::strcpy(buffer, c.in);
        config::trim_blanks(buffer);
        EXPECT_STREQ(buffer, c.out) << '"' << c.in << '"';
    }
}

}  // namespace
