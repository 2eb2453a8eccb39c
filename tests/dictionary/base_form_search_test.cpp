// The headword of an inflected word, through a base-form service the test plays: the
// languages it is told when a dictionary opens, the word spelt back in the language's
// letters, the stems ranked and spelt as headwords are, and none without a service.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/base_form_languages.h"
#include "dictionary/base_form_search.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/fixture.h"

namespace {

using Languages = std::vector<std::string>;

// Stems from a table; records what it is asked.
class TableBaseForms : public dictionary::BaseForms {
public:
    void use_languages(const Languages& languages) override { told.push_back(languages); }
    std::u32string letters() override { return ready ? U"aeiosrnmøtuhcö" : U""; }
    std::vector<std::string> stems(const std::string& word) override {
        asked.push_back(word);
        auto found = stems_of.find(word);
        return found == stems_of.end() ? std::vector<std::string>{} : found->second;
    }

    std::map<std::string, std::vector<std::string>> stems_of;
    bool ready = true;
    std::vector<Languages> told;
    std::vector<std::string> asked;
};

// In index order: ASCII letters folded, ö (94h) after them.
const std::vector<dictionary_test::Entry> WORDS = {
    {"casa", {"house"}}, {"casar", {"marry"}},   {"cat", {"cat"}},        {"Haus", {"house"}},
    {"hus", {"house"}},  {"huse", {"to house"}}, {"sm\x94r", {"butter"}},
};

struct SearchRig {
    explicit SearchRig(const char* side_file = "xx_XX") {
        if (side_file) dict.write("hun", side_file);
        dict.p.store.base_forms.service = &service;
        dictionary_test::build_dictionary(dict, WORDS);
    }
    std::optional<std::string> base_of(const std::string& word) {
        dictionary::Text base{};
        if (!dictionary::find_base_form(dict.p, word.c_str(), base)) return std::nullopt;
        return std::string(base.data());
    }

    TableBaseForms service;
    dictionary_test::Dict dict;
};

TEST(BaseFormSearch, TakesTheFirstStemThatIsAHeadword) {
    struct Case {
        const char* name;
        std::string word;  // as the screen holds it
        std::map<std::string, std::vector<std::string>> stems;
        std::optional<std::string> base;
    };
    const Case cases[] = {
        // Stems the word begins with first, shorter first: casa before casar, hus before huse.
        {"casas", "casas", {{"casas", {"casar", "casa"}}}, "casa"},
        {"huset", "huset", {{"huset", {"huse", "hus"}}}, "hus"},
        {"case_of_ascii_letters", "H\x84user", {{"Häuser", {"häuser", "haus"}}}, "Haus"},
        // The stored ö is spelt back as the language's ø, and the stem's ø stored as ö.
        {"letters_back_and_forth", "sm\x94rret", {{"smørret", {"smør"}}}, "sm\x94r"},
        // A stem with a letter the set cannot hold is skipped; so is one too long.
        {"unstorable_stem_skipped", "cats", {{"cats", {"λόγος", std::string(80, 'c'), "cat"}}}, "cat"},
        {"no_stem_a_headword", "dogs", {{"dogs", {"dog"}}}, std::nullopt},
        {"unknown_word", "xyzzy", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SearchRig rig;
        rig.service.stems_of = c.stems;
        EXPECT_EQ(rig.base_of(c.word), c.base) << c.name;
    }
}

TEST(BaseFormSearch, AsksTheSpellingsTheLanguageRanksFirstUntilOneIsKnown) {
    SearchRig rig;
    rig.service.stems_of = {{"smör", {"smör"}}};
    EXPECT_EQ(rig.base_of("sm\x94r"), "sm\x94r");
    EXPECT_EQ(rig.service.asked, (std::vector<std::string>{"smør", "smör"}));
}

TEST(BaseFormSearch, FindsNothingWithoutAServiceOrBeforeItIsReady) {
    SearchRig rig;
    rig.service.stems_of = {{"casas", {"casa"}}};
    rig.service.ready = false;
    EXPECT_EQ(rig.base_of("casas"), std::nullopt);
    EXPECT_TRUE(rig.service.asked.empty());
    rig.dict.p.store.base_forms.service = nullptr;
    rig.service.ready = true;
    EXPECT_EQ(rig.base_of("casas"), std::nullopt);
    EXPECT_TRUE(rig.service.asked.empty());
}

TEST(BaseFormLanguages, TheServiceIsToldTheDictionarysLanguagesWhenItOpens) {
    struct Case {
        const char* side_file;  // none: no side file
        Languages told;
    };
    const Case cases[] = {
        {"pt_PT pt_BR\r\n", {"pt_PT", "pt_BR"}},
        {"de_DE,da_DK", {"de_DE", "da_DK"}},
        {"-", {}},
        {nullptr, {}},  // a dictionary a user made, without a side file
    };
    for (const Case& c : cases) {
        SearchRig rig(c.side_file);
        ASSERT_FALSE(rig.service.told.empty());
        EXPECT_EQ(rig.service.told.back(), c.told) << (c.side_file ? c.side_file : "none");
        rig.service.stems_of = {{"casas", {"casa"}}};
        EXPECT_EQ(rig.base_of("casas").has_value(), !c.told.empty());
    }
}

TEST(BaseFormLanguages, TheDeliveredDictionariesAskForTheirHeadwordsLanguage) {
    using dictionary::delivered_languages;
    EXPECT_EQ(delivered_languages(dictionary::LANG_DANENG), Languages{"da_DK"});
    EXPECT_EQ(delivered_languages(dictionary::LANG_ENGSPA), Languages{"en_US"});
    EXPECT_EQ(delivered_languages(dictionary::LANG_GERENG), Languages{"de_DE"});
    EXPECT_EQ(delivered_languages(dictionary::LANG_PORENG), (Languages{"pt_PT", "pt_BR"}));
    EXPECT_EQ(delivered_languages(dictionary::LANG_RUSENG), Languages{"ru_RU"});
    EXPECT_EQ(delivered_languages(dictionary::LANG_CROENG), Languages{"hr_HR"});
    EXPECT_EQ(delivered_languages(dictionary::LANG_OTHER), Languages{});
}

}  // namespace
