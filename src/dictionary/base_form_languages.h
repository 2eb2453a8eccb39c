// Which languages' base forms a dictionary asks for, by the names of their Hunspell
// dictionaries: those its side file NAME.hun names, else those of a delivered
// dictionary's headword language, else none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_identity.h"

struct Program;

namespace dictionary {

// The side file beside NAME.ndx: Hunspell dictionary names separated by blanks, commas
// or line ends ("pt_PT pt_BR"); one that names none ("-") turns base forms off.
constexpr const char* LANGUAGES_EXTENSION = ".hun";
constexpr std::size_t LANGUAGES_FILE_MAX = 256;  // bytes of the side file read

// The names a side file's text holds; "-" stands for none.
std::vector<std::string> parse_languages(std::string_view text);
// The languages of a delivered dictionary; none for a dictionary a user created.
std::vector<std::string> delivered_languages(LanguageId language_id);
// The languages of the active dictionary.
std::vector<std::string> base_form_languages(Program& p);
// The identity of the active dictionary, by its name.
const DictionaryIdentity& active_identity(const Program& p);

}  // namespace dictionary
