// The active dictionary on the setup screen: stepping through the list, the Russian
// dictionary's two character sets, a dictionary that cannot be used, and the choice
// found in dravimol.ini and at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "encoding/r_set_map.h"
#include "setup_rig.h"

namespace {

using setup_test::SetupRig;

std::string ending(const config::PathSlot& slot) {
    std::string_view text = config::slot_text(slot);
    return std::string(text.substr(text.rfind('.')));
}

// One key and what the screen and the selection show after it. E0h is Т in the
// Russian set 1 font, р in code page 866 and α in the ROM font.
struct Step {
    const char* key;
    const char* title;
    const char* charset_row;
    const char* prompt;
    std::int16_t language_id;
    std::int16_t cyrillic_set;
    const char* font;
    const char* grammar;
    char32_t glyph_e0;
};

TEST(SetupDictionary, StepsThroughTheListAndTheRussianSets) {
    SetupRig s;
    s.set_active_number("5  ");  // croeng; ruseng follows it and ends the list
    s.start_program();
    s.open();
    // clang-format off
    const Step steps[] = {
        // key  title              row 10    prompt     lang set  font    grammar  E0h
        {"5", "Russian",         "SET 1", "RUSKEYS", 4,   1,  ".cch", ".cgr",  U'Т'},
        {"6", "Russian",         "SET 2", "RUSKEYS", 4,   2,  ".rch", ".rgr",  U'р'},
        {"6", "Russian",         "SET 1", "RUSKEYS", 4,   1,  ".cch", ".cgr",  U'Т'},
        {"5", "English-Spanish", "",      "KEYS---", 1,   0,  ".chr", ".grm",  U'α'},
        {"6", "English-Spanish", "",      "KEYS---", 1,   0,  ".chr", ".grm",  U'α'},
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << step.title);
        s.press({step.key});
        EXPECT_EQ(s.title(), step.title);
        EXPECT_EQ(s.charset_row(), step.charset_row);
        EXPECT_EQ(s.prompt(), step.prompt);
        EXPECT_EQ(s.p.config.language_id, step.language_id);
        EXPECT_EQ(s.p.config.cyrillic_set, step.cyrillic_set);
        EXPECT_EQ(ending(s.p.config.files.font_path), step.font);
        EXPECT_EQ(ending(s.p.config.files.grammar_path), step.grammar);
        EXPECT_EQ(s.rig.pc.characters.character(0xE0), step.glyph_e0);
    }
    EXPECT_EQ(s.p.config.dict_number, 0);
    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "1  ");
    EXPECT_EQ(s.ini_field(config::CHARSET_FIELD, 1), "0");
    EXPECT_EQ(config::slot_text(s.p.config.files.ndx_path), "c:\\dravimol\\engspa.ndx");
}

// Russian headwords of the delivered dictionary, in the stored set (set 1).
std::vector<std::string> russian_headwords(SetupRig& s) {
    std::vector<std::string> words;
    s.rig.start([&] {
        dictionary::StoreLock lock(s.p, dictionary::LockKind::shared);
        std::int32_t count = dictionary::record_count(s.p);
        for (std::int32_t n = 1; n < count - 1 && words.size() < 5; n += count / 7) {
            char word[dictionary::WORD_SIZE];
            dictionary::read_word(s.p, n, word);
            words.emplace_back(word);
        }
    });
    return words;
}

// Looks each word up through the store; the word found where it is, or "" when not.
std::vector<std::string> look_up(SetupRig& s, const std::vector<std::string>& words) {
    std::vector<std::string> found;
    s.rig.start([&] {
        dictionary::StoreLock lock(s.p, dictionary::LockKind::shared);
        std::int32_t count = dictionary::record_count(s.p);
        for (const std::string& word : words) {
            std::int16_t equal = 0;
            std::int32_t at = dictionary::find_word(s.p, count, word.c_str(), equal);
            char there[dictionary::WORD_SIZE] = {};
            if (equal) dictionary::read_word(s.p, at, there);
            found.emplace_back(there);
        }
    });
    return found;
}

std::string in_r_set(std::string word) {
    for (char& c : word) c = static_cast<char>(encoding::stored_to_r_set(static_cast<std::uint8_t>(c)));
    return word;
}

TEST(SetupDictionary, RussianWordsAreFoundInBothCharacterSets) {
    SetupRig s;
    s.start_program();  // engspa
    s.open({"5", "5", "5", "5", "5", "Esc"});
    ASSERT_FALSE(s.open_now());
    ASSERT_EQ(s.p.config.cyrillic_set, 1);
    const std::vector<std::string> words = russian_headwords(s);
    ASSERT_EQ(words.size(), 5u);
    for (const std::string& word : words) ASSERT_GE(static_cast<std::uint8_t>(word[0]), 0x80) << word;
    EXPECT_EQ(look_up(s, words), words);

    s.open({"6", "Esc"});
    ASSERT_EQ(s.p.config.cyrillic_set, 2);
    std::vector<std::string> r_words;
    for (const std::string& word : words) r_words.push_back(in_r_set(word));
    ASSERT_NE(r_words, words);
    EXPECT_EQ(look_up(s, r_words), r_words);
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "6  ");
    EXPECT_EQ(s.ini_field(config::CHARSET_FIELD, 1), "2");

    // The next start takes the dictionary and its set from the settings file.
    s.start_program();
    EXPECT_EQ(s.p.config.cyrillic_set, 2);
    EXPECT_EQ(look_up(s, r_words), r_words);
}

// Stepping to a dictionary whose substitution file is missing: the title stays and
// Esc is refused until a further step reaches one that has it.
TEST(SetupDictionary, RefusesToLeaveOnADictionaryWithoutItsTable) {
    SetupRig s;
    std::filesystem::remove(s.rig.host_path("c/dravimol/daneng.sbs"));
    s.set_active_number("2  ");  // gereng, then daneng, then poreng
    s.start_program();
    s.open({"5"});
    EXPECT_EQ(s.title(), "German");
    EXPECT_EQ(s.p.config.dict_number, 2);
    s.press({"Esc"});
    ASSERT_TRUE(s.open_now());
    s.press({"5"});
    EXPECT_EQ(s.title(), "Portugal");
    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "4  ");
    EXPECT_EQ(config::slot_text(s.p.config.files.ndx_path), "c:\\dravimol\\poreng.ndx");
    EXPECT_NE(s.p.store.ndx_handle, pc::INVALID_HANDLE);
    EXPECT_EQ(std::string(s.p.config.dict_name.data()), "poreng");
}

// A dictionary that another program (dravimol-dict import) adds to the list while
// dravimol runs is there the next time the setup screen opens.
TEST(SetupDictionary, StepsToADictionaryAddedSinceStartUp) {
    SetupRig s;
    s.set_active_number("6  ");  // ruseng, the last of the list
    s.start_program();
    for (const char* extension : {".ndx", ".sfx", ".rec", ".sbs"})
        std::filesystem::copy_file(s.rig.host_path(std::string("c/dravimol/engspa") + extension),
                                   s.rig.host_path(std::string("c/dravimol/mywords") + extension));
    s.set_ini_field(config::list_entry_offset(6), "mywords ");
    s.open({"5"});
    EXPECT_EQ(std::string(s.p.config.dict_name.data()), "mywords");
    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "7  ");
    EXPECT_EQ(config::slot_text(s.p.config.files.ndx_path), "c:\\dravimol\\mywords.ndx");
}

TEST(SetupDictionary, ListOfOneNameKeepsItsDictionaryOpen) {
    SetupRig s;
    s.set_ini_field(config::list_entry_offset(1), "        ");  // engspa alone
    s.start_program();
    const pc::FileHandle ndx = s.p.store.ndx_handle;
    const int open_files = s.rig.pc.dos().open_count();
    s.open({"5", "Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.p.config.dict_number, 0);
    EXPECT_EQ(s.p.store.ndx_handle, ndx);
    EXPECT_EQ(s.rig.pc.dos().open_count(), open_files);
}

// A dictionary whose files cannot be opened is not left in use with nothing open: the
// dictionary in use when the screen opened comes back, with a beep.
TEST(SetupDictionary, DictionaryThatCannotBeOpenedGivesWayToTheOneBefore) {
    SetupRig s;
    const std::string index = s.rig.host_path("c/dravimol/poreng.ndx");
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    s.set_active_number("3  ");  // daneng, then poreng
    s.start_program();
    s.open({"5"});
    EXPECT_EQ(s.title(), "Portugal");
    s.press({"Esc"});
    ASSERT_FALSE(s.open_now());
    EXPECT_EQ(s.rig.pc.beep_count(), 1);
    EXPECT_EQ(s.p.config.dict_number, 2);
    EXPECT_EQ(s.p.config.language_id, 0);
    EXPECT_EQ(config::slot_text(s.p.config.files.ndx_path), "c:\\dravimol\\daneng.ndx");
    EXPECT_NE(s.p.store.ndx_handle, pc::INVALID_HANDLE);
    EXPECT_EQ(s.ini_field(config::DICT_NUMBER_FIELD, 3), "3  ");
}

}  // namespace
