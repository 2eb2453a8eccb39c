// Hunspell dictionaries on this machine: the folders they are looked for in, the two
// files of one by name, and the letters its affix file says the language writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morphology {

// Folders separated by ':' that replace the usual ones.
constexpr const char* SEARCH_PATH_VARIABLE = "DRAVIMOL_HUNSPELL_PATH";

// $DRAVIMOL_HUNSPELL_PATH, else the folders Debian's hunspell-* packages fill.
std::vector<std::string> search_path();

struct HunspellFiles {
    std::string affixes;  // NAME.aff
    std::string words;    // NAME.dic
};

// The files of the dictionary named (letters, digits, '_' and '-' only) in the first
// folder that holds both; nothing when none does.
std::optional<HunspellFiles> find_dictionary(const std::vector<std::string>& folders, const std::string& name);

// The letters of an affix file's TRY line, most used first; empty when it has none.
std::u32string try_letters(const std::string& affix_path);

}  // namespace morphology
