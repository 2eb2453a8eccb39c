// The settings file: mode precedence, the dictionary list, appending and writing back.
#include <gtest/gtest.h>

#include <string>

#include "config/settings_file.h"
#include "program/program.h"
#include "settings_image.h"
#include "support/rig.h"

namespace {

using config_test::SettingsImage;

// Every image is written to this path on the rig's drive, and file() reads the same path, so a
// test sees exactly what write_settings or append_dictionary_name left there.
constexpr const char* INI = "c/dravimol/dravimol.ini";

// The constructor body runs after rig is built from its member initializer, so the empty drive
// holds only this image; cfg() is the configuration read_settings fills.
struct Installed {
    explicit Installed(const SettingsImage& image) { rig.write_file(INI, image.bytes()); }
    config::Config& cfg() { return rig.program.config; }
    std::string file() const { return rig.read_file(INI); }
    rig::Rig rig{rig::Drive::empty};
};

struct ModeCase {
    const char* dict;
    const char* automatic;
    const char* beep;
    const char* text;
    int dict_mode, auto_mode, auto_beep, text_mode;
};

// At most one of dictionary, automatic and text mode comes out set: dictionary wins over the
// others and automatic over text, so OFF, ON, ON, ON gives automatic 1, beep 1, text 0. Beep holds
// only with automatic mode, ON matches in any letter case, and O, blanks and NO read as off.
TEST(ReadSettings, ModePrecedence) {
    // clang-format off
    const ModeCase cases[] = {
        // dict   auto   beep   text    dict auto beep text
        {"ON ", "ON ", "OFF", "OFF", 1, 0, 0, 0},
        {"OFF", "ON ", "ON ", "ON ", 0, 1, 1, 0},
        {"OFF", "OFF", "ON ", "ON ", 0, 0, 0, 1},
        {"on ", "OFF", "OFF", "OFF", 1, 0, 0, 0},
        {"oN ", "ON ", "ON ", "ON ", 1, 0, 0, 0},
        {"OFF", "On ", "OFF", "OFF", 0, 1, 0, 0},
        {"OFF", "OFF", "OFF", "OFF", 0, 0, 0, 0},
        {"O  ", "   ", "ON ", "NO ", 0, 0, 0, 0},
    };
    // clang-format on
    for (const ModeCase& c : cases) {
        Installed ini(SettingsImage().modes(c.dict, c.automatic, c.beep, c.text).put(923, "1  ").names({"engspa"}));
        config::read_settings(ini.rig.program);
        std::string label = std::string(c.dict) + c.automatic + c.beep + c.text;
        EXPECT_EQ(ini.cfg().dict_mode, c.dict_mode) << label;
        EXPECT_EQ(ini.cfg().auto_mode, c.auto_mode) << label;
        EXPECT_EQ(ini.cfg().auto_beep, c.auto_beep) << label;
        EXPECT_EQ(ini.cfg().text_mode, c.text_mode) << label;
    }
}

TEST(ReadSettings, ActiveEntryByNumberKeepsItsBlanks) {
    // The field counts from 1 and dict_number from 0, so "2  " selects poreng at index 1; the name
    // keeps its blank padding to the eight-byte entry width.
    Installed ini(SettingsImage().put(923, "2  ").names({"engspa", "poreng"}));
    config::ListEntry name = config::read_settings(ini.rig.program);
    EXPECT_EQ(ini.cfg().dict_number, 1);
    EXPECT_EQ(ini.cfg().dict_count, 2);
    EXPECT_STREQ(name.data(), "poreng  ");
}

// Entries are eight bytes, five to a line, each line starting 43 bytes after the one before, so
// the sixth entry starts at 1032 + 43 = 1075, and a blank at 1075 + 8 ends the list.
TEST(ReadSettings, ListEntriesLieFiveToALineFortyThreeBytesApart) {
    SettingsImage image;
    image.put(923, "6  ");
    const char* names[] = {"daneng  ", "engspa  ", "gereng  ", "poreng  ", "croeng  ", "ruseng  "};
    const int offsets[] = {1032, 1040, 1048, 1056, 1064, 1075};
    for (int n = 0; n < 6; ++n) image.put(offsets[n], names[n]);
    image.put(1083, "        ");
    Installed ini(image);
    config::ListEntry name = config::read_settings(ini.rig.program);
    EXPECT_EQ(ini.cfg().dict_count, 6);
    EXPECT_STREQ(name.data(), "ruseng  ");
}

TEST(ReadSettings, DamagedFilesEndTheListAtTheEndOfTheFile) {
    // No blank entry after the names: the file simply ends after the third.
    std::string unterminated = SettingsImage().put(923, "1  ").names({"engspa", "poreng", "ruseng"}).bytes();
    // names() put the ending blank entry at index 3; cutting at its offset drops it and everything
    // after, so only the end of the file stops the list at three.
    unterminated.resize(static_cast<std::size_t>(config::list_entry_offset(3)));
    Installed cut(SettingsImage(0).put(0, unterminated));
    EXPECT_STREQ(config::read_settings(cut.rig.program).data(), "engspa  ");
    EXPECT_EQ(cut.cfg().dict_count, 3);

    // A file that ends before every field: all off, no list, an empty name.
    Installed tiny(SettingsImage(10));
    // Ten bytes reach no field: no modes, no list, dict_number -1, and a name that is empty or all
    // blanks, both of which the npos check accepts.
    config::ListEntry name = config::read_settings(tiny.rig.program);
    EXPECT_EQ(tiny.cfg().dict_count, 0);
    EXPECT_EQ(tiny.cfg().dict_mode, 0);
    EXPECT_EQ(tiny.cfg().dict_number, -1);
    EXPECT_EQ(std::string(name.data()).find_first_not_of(' '), std::string::npos);
}

TEST(ReadSettings, NumberPastTheListOrZeroNamesNoListedDictionary) {
    // Past the end of the list: the blank entry there gives an empty name.
    Installed past(SettingsImage().put(923, "2  ").names({"engspa"}));
    // Number 2 with one name points at the blank entry that ends the list, and dict_number still
    // becomes 1.
    EXPECT_STREQ(config::read_settings(past.rig.program).data(), "        ");
    EXPECT_EQ(past.cfg().dict_number, 1);
    // Far past the end of the file: blanks as well.
    Installed far(SettingsImage().put(923, "999").names({"engspa"}));
    EXPECT_STREQ(config::read_settings(far.rig.program).data(), "        ");
    // 0: no entry is read; the field's own text stands as the name.
    Installed zero(SettingsImage().put(923, "0  ").names({"engspa"}));
    EXPECT_STREQ(config::read_settings(zero.rig.program).data(), "0  ");
    EXPECT_EQ(zero.cfg().dict_number, -1);
}

TEST(ReadCharsetDigit, TakesTheDecimalValue) {
    // A digit before blanks or a line end, one leading blank, all blanks giving 0, and a non-digit
    // first character giving 0 even with a digit after it.
    const std::pair<const char*, int> cases[] = {{"2  ", 2}, {"1\r\n", 1}, {" 2 ", 2}, {"   ", 0}, {"x1 ", 0}};
    for (auto [field, value] : cases) {
        Installed ini(SettingsImage().put(839, field));
        EXPECT_EQ(config::read_charset_digit(ini.rig.program), value) << field;
    }
}

TEST(AppendDictionaryName, NewNamesGoToTheNextEntryAndBecomeActive) {
    const std::vector<std::string> ten = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10"};
    const std::vector<std::string> six(ten.begin(), ten.begin() + 6);
    // Ten names fill two lines, so index 10 starts a third line at 1075 + 43 = 1118; six names
    // leave index 6 at 1083. The blank at offset + 8 gives the new name the blank entry it needs
    // after it.
    for (auto [list, offset] : {std::pair{ten, 1118}, std::pair{six, 1083}}) {
        Installed ini(SettingsImage().put(923, "1  ").names(list).put(offset + 8, "        "));
        config::read_settings(ini.rig.program);
        std::string before = ini.file();
        EXPECT_EQ(config::append_dictionary_name(ini.rig.program, "mydict  "), config::NameAppend::added);
        EXPECT_EQ(ini.cfg().dict_count, list.size() + 1);
        // The new entry becomes active: with six names dict_number turns to 6 and dict_count to 7.
        EXPECT_EQ(ini.cfg().dict_number, static_cast<int>(list.size()));
        std::string after = ini.file();
        EXPECT_EQ(after.substr(static_cast<std::size_t>(offset), 8), "mydict  ");
        // Earlier bytes and the file's length are unchanged: the name only overwrites the blank
        // entry it takes.
        EXPECT_EQ(after.substr(0, static_cast<std::size_t>(offset)),
                  before.substr(0, static_cast<std::size_t>(offset)));
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST(AppendDictionaryName, ANameInTheListInAnyLetterCaseIsRefused) {
    // Names compare without regard to letter case or trailing blanks, so an unpadded engspa is
    // listed too.
    for (const char* name : {"ENGSPA  ", "engspa", "PorEng  "}) {
        Installed ini(SettingsImage().put(923, "1  ").names({"engspa", "poreng"}));
        config::read_settings(ini.rig.program);
        std::string before = ini.file();
        EXPECT_EQ(config::append_dictionary_name(ini.rig.program, name), config::NameAppend::listed) << name;
        EXPECT_EQ(ini.cfg().dict_count, 2);
        EXPECT_EQ(ini.cfg().dict_number, 0);
        EXPECT_EQ(ini.file(), before);
    }
}

TEST(AppendDictionaryName, AListWithoutABlankEntryAfterTheNewNameTakesNoMore) {
    // The text after the list would read as the next name: "New dict" of "New dictionaries ...".
    Installed ini(SettingsImage()
                      .put(923, "1  ")
                      .names({"engspa", "poreng"})
                      .put(config::list_entry_offset(3), "New dictionaries"));
    config::read_settings(ini.rig.program);
    std::string before = ini.file();
    // Index 2 is blank but index 3 holds text, so a name at index 2 would have no blank after it;
    // the call returns full and changes nothing.
    EXPECT_EQ(config::append_dictionary_name(ini.rig.program, "mine"), config::NameAppend::full);
    EXPECT_EQ(ini.cfg().dict_count, 2);
    EXPECT_EQ(ini.cfg().dict_number, 0);
    EXPECT_EQ(ini.file(), before);
}

TEST(WriteSettings, WritesNumberDigitAndModesInPlace) {
    Installed ini(SettingsImage().modes("ON ", "OFF", "OFF", "OFF").put(923, "5  ").put(839, "1  ").names({"engspa"}));
    std::string before = ini.file();
    // Values go back one-based where the file counts from 1: dict_number 0 becomes "1  " at 923.
    ini.cfg().dict_number = 0;
    ini.cfg().cyrillic_set = 2;
    ini.cfg().dict_mode = 1;
    config::write_settings(ini.rig.program);
    std::string after = ini.file();
    EXPECT_EQ(after.substr(923, 3), "1  ");
    EXPECT_EQ(after.substr(839, 3), "2  ");
    EXPECT_EQ(after.substr(20, 3), "ON ");

    ini.cfg().dict_number = 11;
    ini.cfg().cyrillic_set = 0;
    config::write_settings(ini.rig.program);
    after = ini.file();
    EXPECT_EQ(after.substr(923, 3), "12 ");
    EXPECT_EQ(after.substr(839, 1), "0");
    // Nothing but the fields changed.
    for (auto [offset, width] : {std::pair{20, 3}, {233, 3}, {268, 3}, {368, 3}, {839, 1}, {923, 3}})
        after.replace(offset, width, before.substr(offset, width));
    EXPECT_EQ(after, before);
}

TEST(WriteSettings, EveryModeChoiceOutlastsARestart) {
    struct Modes {
        std::uint8_t dict, automatic, beep, text;
    };
    // Every mode starts ON in the file, so each 0 must be written as OFF for the read to return
    // it; the reset before reading makes the flags come only from the file.
    for (Modes m : {Modes{1, 0, 0, 0}, Modes{0, 1, 1, 0}, Modes{0, 1, 0, 0}, Modes{0, 0, 0, 1}, Modes{0, 0, 0, 0}}) {
        Installed ini(SettingsImage().modes("ON ", "ON ", "ON ", "ON ").put(923, "1  ").names({"engspa"}));
        config::Config& c = ini.cfg();
        c.dict_mode = m.dict, c.auto_mode = m.automatic, c.auto_beep = m.beep, c.text_mode = m.text;
        config::write_settings(ini.rig.program);
        c = config::Config{};
        config::read_settings(ini.rig.program);
        EXPECT_EQ(c.dict_mode, m.dict);
        EXPECT_EQ(c.auto_mode, m.automatic);
        EXPECT_EQ(c.auto_beep, m.beep);
        EXPECT_EQ(c.text_mode, m.text);
    }
}

}  // namespace
