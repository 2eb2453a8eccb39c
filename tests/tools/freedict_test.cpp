// The freedict command: the pairs Debian has and the installed ones, the names they
// are added under, and adding an installed pair (Spanish-English, which the set-up
// installs) as a dictionary of its own, or saying how to install a missing one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_outcome.h"
#include "commands.h"
#include "freedict_pairs.h"
#include "temp_folder.h"

using namespace import_test;

namespace {

struct PairCase {
    const char* pair;
    bool valid;
    const char* name;       // the name it is added under
    const char* delivered;  // the delivered dictionary made from it, or ""
};

// clang-format off
const PairCase PAIRS[] = {
    // pair        valid  name        delivered
    {"spa-eng",    true,  "spaeng",   ""},
    {"fra-eng",    true,  "fraeng",   ""},
    {"deu-eng",    true,  "deueng",   "gereng"},
    {"eng-rus",    true,  "engrus",   "ruseng"},
    {"hrv-eng",    true,  "hrveng",   "croeng"},
    {"ab-cd",      true,  "abcd",     ""},
    {"abcd-efgh",  true,  "abcdefgh", ""},
    {"abcd-efghi", false, "",         ""},  // nine letters: no dictionary name
    {"all",        false, "",         ""},  // the package that gathers every pair
    {"spa-",       false, "",         ""},
    {"-eng",       false, "",         ""},
    {"Spa-eng",    false, "",         ""},
    {"spa-eng-x",  false, "",         ""},
    {"../x-y",     false, "",         ""},
};
// clang-format on

TEST(FreedictPairs, NamesAndDeliveredDictionaries) {
    for (const PairCase& c : PAIRS) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(dravimol_dict::valid_pair(c.pair), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(dravimol_dict::dictionary_name_of(c.pair), c.name);
        EXPECT_EQ(dravimol_dict::delivered_name(c.pair).value_or(""), c.delivered);
    }
}

TEST(FreedictPairs, TheFirstLanguageNamesItsHunspellDictionaries) {
    EXPECT_EQ(dravimol_dict::hunspell_languages_of("spa-eng").value_or(""), "es_ES");
    EXPECT_EQ(dravimol_dict::hunspell_languages_of("fra-eng").value_or(""), "fr_FR");
    EXPECT_EQ(dravimol_dict::hunspell_languages_of("por-eng").value_or(""), "pt_PT,pt_BR");
    EXPECT_EQ(dravimol_dict::hunspell_languages_of("eng-spa").value_or(""), "en_US");
    EXPECT_FALSE(dravimol_dict::hunspell_languages_of("kha-deu")) << "no Hunspell dictionary of Khasi";
}

// A FreeDict folder holding two installed pairs, and a package list of its own.
struct Sources {
    TempFolder folder;
    dravimol_dict::FreedictSources sources;
    explicit Sources(std::string packages) {
        folder.write("freedict-spa-eng.index", "");
        folder.write("freedict-ita-deu.index", "");  // installed, unknown to the list
        folder.write("freedict-spa-eng.dict.dz", "");
        folder.write("freedict-broken.index", "");
        sources.folder = folder.str();
        sources.package_names = [packages] { return packages; };
    }
};

const char* const PACKAGE_LIST =
    "dict-freedict-swe-eng\ndict-freedict-all\ndict-freedict-spa-eng\n"
    "dict-freedict-dan-eng\nsomething-else\n";

TEST(FreedictPairs, TheListJoinsDebiansPairsAndTheInstalledOnes) {
    EXPECT_EQ(dravimol_dict::known_pairs(Sources(PACKAGE_LIST).sources),
              (std::vector<std::string>{"dan-eng", "ita-deu", "spa-eng", "swe-eng"}));
    // Where apt-cache gives no answer, the installed pairs alone.
    EXPECT_EQ(dravimol_dict::known_pairs(Sources("").sources), (std::vector<std::string>{"ita-deu", "spa-eng"}));
}

// Runs the freedict command on these sources, with --dir when dir is not empty.
tool_test::Outcome freedict(const dravimol_dict::FreedictSources& sources, std::vector<std::string> words,
                            const std::string& dir = "") {
    dravimol_dict::Arguments a;
    a.words = std::move(words);
    if (!dir.empty()) a.dir = dir;
    return tool_test::run_command(
        [&](const dravimol_dict::Arguments& b) { return dravimol_dict::freedict_command(b, sources); }, a);
}

TEST(FreedictCommand, ListsEachPairWithItsNameAndState) {
    Sources s(PACKAGE_LIST);
    auto listed = freedict(s.sources, {});
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.out,
              "PAIR      NAME\n"
              "dan-eng   daneng    delivered\n"
              "ita-deu   itadeu    installed\n"
              "spa-eng   spaeng    installed\n"
              "swe-eng   sweeng\n"
              "4 pairs, 2 installed. 'dravimol-dict freedict add PAIR' adds an installed one;\n"
              "'sudo apt install dict-freedict-PAIR' installs one.\n");
    EXPECT_EQ(freedict(s.sources, {"--pairs"}).out, "dan-eng\nita-deu\nspa-eng\nswe-eng\n");
}

TEST(FreedictCommand, AMissingPairIsNamedWithItsPackage) {
    Sources s(PACKAGE_LIST);
    TempFolder dir;
    struct Case {
        std::vector<std::string> words;
        int code;
        const char* said;  // on stdout or stderr
    };
    const Case cases[] = {
        {{"add", "swe-eng"}, 1, "swe-eng is not installed; install it with 'sudo apt install dict-freedict-swe-eng'"},
        {{"add", "xxx-yyy"}, 1, "Debian has no FreeDict pair xxx-yyy"},
        {{"add", "spa"}, 1, "\"spa\" is no FreeDict pair"},
        {{"add", "dan-eng"}, 0, "dan-eng is delivered as daneng"},
        {{"add"}, 1, "freedict takes no arguments, --pairs, or add PAIR"},
        {{"add", "spa-eng", "--nme", "x"}, 1, "unknown argument \"--nme\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        auto outcome = freedict(s.sources, c.words, dir.str());
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_NE((outcome.out + outcome.err).find(c.said), std::string::npos) << outcome.out << outcome.err;
    }
    EXPECT_EQ(dir.file_count(), 0);
}

// The Spanish-English pair of the system, imported as spaeng or under a name given,
// and its words found.
TEST(FreedictCommand, AddsAnInstalledPairAsADictionary) {
    auto system = dravimol_dict::system_freedict_sources();
    system.package_names = nullptr;  // the installed pairs are enough here
    if (!dravimol_dict::installed_index(system.folder, "spa-eng")) GTEST_SKIP() << "dict-freedict-spa-eng is missing";
    TempFolder dir;
    auto lookup = [&](const std::string& name, const std::string& word) {
        dravimol_dict::Arguments a;
        a.words = {name, word};
        a.dir = dir.str();
        return tool_test::run_command(dravimol_dict::run_lookup, a);
    };

    auto added = freedict(system, {"add", "spa-eng"}, dir.str());
    ASSERT_EQ(added.code, 0) << added.err;
    EXPECT_NE(added.out.find("Imported spaeng"), std::string::npos) << added.out;
    EXPECT_NE(added.out.find("from Hunspell's es_ES"), std::string::npos) << "base forms named: " << added.out;
    EXPECT_EQ(lookup("spaeng", "casa").out.find("house"), 0u);
    EXPECT_EQ(freedict(system, {"add", "spa-eng"}, dir.str()).code, 1);  // there already
    EXPECT_EQ(freedict(system, {"add", "spa-eng", "--force"}, dir.str()).code, 0);
    EXPECT_EQ(freedict(system, {"add", "spa-eng", "--name", "Spanish"}, dir.str()).code, 0);
    EXPECT_EQ(lookup("spanish", "casa").code, 0);
}

}  // namespace
