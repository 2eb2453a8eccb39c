// The freedict command: lists the FreeDict pairs Debian has and adds an installed one
// as a dictionary, through the import (the same conversion to the stored code page,
// and the dictionary joins the settings file's list).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "dictionary_folder.h"
#include "freedict_pairs.h"

namespace dravimol_dict {
namespace {

// One line a pair: the pair, the dictionary name it is added under, and whether it
// is delivered or installed.
int list_pairs(const FreedictSources& sources, bool pairs_only) {
    // The pairs come from the sources. With pairs_only, each pair is printed bare, one a line,
    // with no header and no closing count.
    std::vector<std::string> pairs = known_pairs(sources);
    int installed = 0;
    if (!pairs_only) std::printf("%-9s %s\n", "PAIR", "NAME");
    for (const std::string& pair : pairs) {
        if (pairs_only) {
            std::printf("%s\n", pair.c_str());
            continue;
        }
        // A pair that is delivered shows "delivered" even when it is also installed. Its name is
        // then the delivered name, not dictionary_name_of(pair).
        auto delivered = delivered_name(pair);
        bool here = installed_index(sources.folder, pair).has_value();
        // The bool adds 1 for every installed pair before its status is chosen, so delivered pairs
        // that are installed count too.
        installed += here;
        std::string name = delivered.value_or(dictionary_name_of(pair));
        if (delivered) std::printf("%-9s %-9s delivered\n", pair.c_str(), name.c_str());
        else if (here) std::printf("%-9s %-9s installed\n", pair.c_str(), name.c_str());
        else std::printf("%-9s %s\n", pair.c_str(), name.c_str());
    }
    // The count and the install hints are printed only in the full listing.
    if (!pairs_only)
        std::printf(
            "%zu pairs, %d installed. 'dravimol-dict freedict add PAIR' adds an installed one;\n"
            "'sudo apt install %sPAIR' installs one.\n",
            pairs.size(), installed, FREEDICT_PACKAGE);
    return 0;
}

// The fields parsed from "add PAIR [--force] [--name NAME]".
struct AddRequest {
    std::string pair;
    std::string name;  // empty: the pair's own
    bool force = false;
};

int add_pair(const Arguments& arguments, const FreedictSources& sources, const AddRequest& request) {
    const std::string& pair = request.pair;
    if (!valid_pair(pair))
        return fail("freedict add: \"" + pair +
                    "\" is no FreeDict pair (as spa-eng; 'dravimol-dict freedict' lists them)");
    auto delivered = delivered_name(pair);
    // A delivered pair given without --name is only reported, and the command succeeds without
    // importing. With --name, the pair is imported once more under that name.
    if (delivered && request.name.empty()) {
        std::printf("%s is delivered as %s; --name NAME adds it once more under another name\n", pair.c_str(),
                    delivered->c_str());
        return 0;
    }
    auto index = installed_index(sources.folder, pair);
    // When the known pairs are empty, the pair cannot be ruled out, so the install hint is given.
    // Only a non-empty list that lacks the pair gives "Debian has no FreeDict pair".
    if (!index) {
        std::vector<std::string> pairs = known_pairs(sources);
        if (!pairs.empty() && std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
            return fail("freedict add: Debian has no FreeDict pair " + pair + " ('dravimol-dict freedict' lists them)");
        return fail("freedict add: " + pair + " is not installed; install it with 'sudo apt install " +
                    FREEDICT_PACKAGE + pair + "' and add it again");
    }
    // The copy keeps --dir, --no-install and the executable path for the import. Only the words
    // are replaced, giving for example "--from dictd INDEX --name spa-eng" when no --name was
    // given (the name is whatever dictionary_name_of returns).
    Arguments import = arguments;
    import.words = {"--from", "dictd", *index, "--name",
                    request.name.empty() ? dictionary_name_of(pair) : request.name};
    if (request.force) import.words.push_back("--force");
    // Base forms in the pair's first language, where Debian has its Hunspell dictionary.
    if (auto languages = hunspell_languages_of(pair)) {
        import.words.push_back("--hunspell");
        import.words.push_back(*languages);
    }
    return run_import(import);
}

}  // namespace

int freedict_command(const Arguments& arguments, const FreedictSources& sources) {
    const auto& w = arguments.words;
    // No words gives the full listing. "--pairs" alone gives bare pairs, because w is then
    // non-empty and w[0] is "--pairs".
    if (w.empty() || w[0] == "--pairs") {
        if (w.size() > 1) return fail("freedict: unknown argument \"" + w[1] + "\" (see --help)");
        return list_pairs(sources, !w.empty());
    }
    // Anything other than listing must be "add PAIR"; "add" alone is rejected here.
    if (w[0] != "add" || w.size() < 2) return fail("freedict takes no arguments, --pairs, or add PAIR (see --help)");
    AddRequest request;
    request.pair = w[1];
    // Options may follow the pair in any order, and a repeated --name keeps the last one. A --name
    // with no word after it is reported as an unknown argument.
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "--force") request.force = true;
        else if (w[i] == "--name" && i + 1 < w.size()) request.name = w[++i];
        else return fail("freedict add: unknown argument \"" + w[i] + "\" (see --help)");
    }
    return add_pair(arguments, sources, request);
}

// freedict_command takes its sources as a parameter; this entry point supplies the system's.
int run_freedict(const Arguments& arguments) { return freedict_command(arguments, system_freedict_sources()); }

}  // namespace dravimol_dict
