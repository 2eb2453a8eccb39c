// The FreeDict dictionaries that Debian ships, one language pair a package
// (dict-freedict-PAIR, "spa-eng" the pair of Spanish-English), with their dictd files
// in one folder; and the dictionary name a pair is added under.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravimol_dict {

constexpr const char* FREEDICT_FOLDER = "/usr/share/dictd";
constexpr const char* FREEDICT_PACKAGE = "dict-freedict-";  // the package is this and the pair

// Where the pairs are found: the folder of the installed dictd files, and the names
// of the packages Debian has (apt-cache's answer, empty where it gives none).
struct FreedictSources {
    std::string folder = FREEDICT_FOLDER;
    std::function<std::string()> package_names;
};

// The sources of this machine.
FreedictSources system_freedict_sources();

// Two language codes of lower-case letters joined by a hyphen, 8 letters at most.
bool valid_pair(std::string_view pair);

// The dictionary name a pair is added under: its letters ("spaeng").
std::string dictionary_name_of(std::string_view pair);

// The delivered dictionary built from the pair, as tools/dictionaries.cmake imports
// them ("deu-eng": "gereng"); nothing for the other pairs.
std::optional<std::string> delivered_name(std::string_view pair);

// The Hunspell dictionaries of the pair's first language, as import --hunspell takes
// them ("spa-eng": "es_ES", "por-eng": "pt_PT,pt_BR"); nothing for a language Debian
// has no Hunspell dictionary of.
std::optional<std::string> hunspell_languages_of(std::string_view pair);

// The dictd index of the pair in folder, when it is installed there.
std::optional<std::string> installed_index(const std::string& folder, std::string_view pair);

// The pairs of a list of package names, one a line.
std::vector<std::string> pairs_of_packages(std::string_view names);

// The pairs Debian has and the installed ones, sorted.
std::vector<std::string> known_pairs(const FreedictSources& sources);

struct Arguments;
// The freedict command on these sources (run_freedict takes the system's).
int freedict_command(const Arguments& arguments, const FreedictSources& sources);

}  // namespace dravimol_dict
