// The base-form service over the real Hunspell dictionaries of Debian's hunspell-*
// packages: a table per language, loading at once and in the background, switching
// languages while one loads, and a dictionary that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "morphology/hunspell_base_forms.h"
#include "morphology/hunspell_files.h"

namespace {

using morphology::HunspellBaseForms;
using morphology::Loading;
using Languages = std::vector<std::string>;

// A plain search: the order of the stems and any duplicates do not matter here.
bool has(const std::vector<std::string>& stems, const std::string& stem) {
    return std::find(stems.begin(), stems.end(), stem) != stems.end();
}

// Brackets each stem so that empty stems and spaces show in failure messages, e.g. {"a", ""}
// prints "[a][]".
std::string shown(const std::vector<std::string>& stems) {
    std::string text;
    for (const std::string& stem : stems) text += "[" + stem + "]";
    return text;
}

// languages is a list because one case may ask several dictionaries at once, as the Portuguese
// rows do.
struct StemCase {
    Languages languages;
    std::string word;
    std::string stem;
};

// Irregular forms (ging) are left out: Hunspell does not know them as forms.
const StemCase STEM_CASES[] = {
    {{"de_DE"}, "Häuser", "Haus"},
    {{"de_DE"}, "Kinder", "Kind"},
    {{"de_DE"}, "Hunde", "Hund"},
    {{"da_DK"}, "huset", "hus"},
    {{"da_DK"}, "husene", "hus"},
    {{"hr_HR"}, "kuće", "kuća"},
    {{"hr_HR"}, "velikoj", "velik"},
    {{"hr_HR"}, "ženama", "žena"},
    {{"ru_RU"}, "домами", "дом"},
    {{"ru_RU"}, "книги", "книга"},
    {{"pt_PT", "pt_BR"}, "casas", "casa"},
    {{"pt_PT", "pt_BR"}, "falou", "falar"},
    {{"pt_PT", "pt_BR"}, "corações", "coração"},
    {{"en_US"}, "houses", "house"},
};

// One service is reused across cases, each switching languages first; letters() must be non-empty
// after each switch, no notes may pile up since every dictionary was found, and a nonsense word
// gives no stems.
TEST(HunspellBaseForms, GivesTheStemsOfInflectedWordsInEachLanguage) {
    HunspellBaseForms service(morphology::search_path(), Loading::at_once);
    for (const StemCase& c : STEM_CASES) {
        service.use_languages(c.languages);
        std::vector<std::string> stems = service.stems(c.word);
        EXPECT_TRUE(has(stems, c.stem)) << c.word << " gave " << shown(stems);
        EXPECT_FALSE(service.letters().empty()) << c.languages[0];
    }
    EXPECT_TRUE(service.take_notes().empty());
    EXPECT_TRUE(service.stems("qqxzzq").empty());
}

// With both Portuguese dictionaries active, a stem both of them give still appears only once.
TEST(HunspellBaseForms, BothPortugueseDictionariesAnswerOnceEach) {
    HunspellBaseForms service(morphology::search_path(), Loading::at_once);
    service.use_languages({"pt_PT", "pt_BR"});
    std::vector<std::string> stems = service.stems("falou");
    EXPECT_EQ(std::count(stems.begin(), stems.end(), "falar"), 1) << shown(stems);
}

TEST(HunspellBaseForms, LoadsInTheBackgroundAndAnswersOnceReady) {
    HunspellBaseForms service(morphology::search_path(), Loading::background);
    EXPECT_TRUE(service.stems("huset").empty());  // nothing asked for yet
    service.use_languages({"da_DK"});
    // Blocks until the requested languages are loaded, so the next stems call sees them.
    service.wait_until_ready();
    EXPECT_TRUE(has(service.stems("huset"), "hus"));
    // Another language: the first no longer answers, the second once loaded.
    service.use_languages({"de_DE"});
    // ru_RU is asked for at once after de_DE, while de_DE may still be loading; only da_DK and
    // ru_RU are checked afterwards.
    service.use_languages({"ru_RU"});
    service.wait_until_ready();
    EXPECT_TRUE(service.stems("huset").empty());
    EXPECT_TRUE(has(service.stems("домами"), "дом"));
    // An empty list leaves no dictionary at all, so there are neither stems nor letters.
    service.use_languages({});
    service.wait_until_ready();
    EXPECT_TRUE(service.stems("домами").empty());
    EXPECT_TRUE(service.letters().empty());
}

// The service is destroyed while the background load may still run; the test passes if that
// returns without a crash or a hang.
TEST(HunspellBaseForms, EndsWhileALanguageStillLoads) {
    HunspellBaseForms service(morphology::search_path(), Loading::background);
    service.use_languages({"pt_PT", "pt_BR"});
}

TEST(HunspellBaseForms, SaysOnceThatADictionaryIsMissingAndFindsNothing) {
    std::filesystem::path empty = std::filesystem::temp_directory_path() / "dravimol-no-hunspell";
    std::filesystem::create_directories(empty);
    // Both loading modes must give the same notes and the same empty answers.
    for (Loading loading : {Loading::at_once, Loading::background}) {
        HunspellBaseForms service({empty.string()}, loading);
        service.use_languages({"da_DK"});
        service.wait_until_ready();
        EXPECT_TRUE(service.stems("huset").empty());
        // da_DK is asked for a second time after de_DE; exactly two notes are expected, so a
        // missing name is noted only on its first request.
        for (const char* name : {"de_DE", "da_DK"}) {
            service.use_languages({name});
            service.wait_until_ready();
        }
        std::vector<std::string> notes = service.take_notes();
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_NE(notes[0].find("no Hunspell dictionary da_DK"), std::string::npos) << notes[0];
        // The note names the directory that was searched.
        EXPECT_NE(notes[0].find(empty.string()), std::string::npos) << notes[0];
        EXPECT_NE(notes[1].find("de_DE"), std::string::npos) << notes[1];
        // take_notes hands the notes over and empties the list.
        EXPECT_TRUE(service.take_notes().empty());
    }
}

// An empty name and names with a slash or a space are refused, while the plain name shows that the
// dictionary itself is present.
TEST(HunspellFiles, RefusesANameThatIsNoDictionaryName) {
    for (const char* name : {"", "../hunspell/da_DK", "da_DK/", "da DK"})
        EXPECT_FALSE(morphology::find_dictionary(morphology::search_path(), name)) << name;
    EXPECT_TRUE(morphology::find_dictionary(morphology::search_path(), "da_DK"));
}

}  // namespace
