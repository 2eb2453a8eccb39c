// The languages of a dictionary: its side file, else the table of the delivered ones.
#include "dictionary/base_form_languages.h"

#include <array>

#include "dictionary/active_dictionary.h"
#include "program/machine.h"

namespace dictionary {
namespace {

// language_id     Hunspell dictionaries of the headwords' language (Debian's hunspell-*)
constexpr std::array<std::string_view, LANG_OTHER> DELIVERED_LANGUAGES{{
    "da_DK",        // LANG_DANENG
    "en_US",        // LANG_ENGSPA
    "de_DE",        // LANG_GERENG
    "pt_PT pt_BR",  // LANG_PORENG
    "ru_RU",        // LANG_RUSENG
    "hr_HR",        // LANG_CROENG
}};

bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n'; }

// The dictionary's file with another extension.
std::string sibling(const char* ndx_path, const char* extension) {
    std::string path = ndx_path;
    return path.substr(0, path.rfind('.')) + extension;
}

// The dictionary's name: its index's file name without the extension.
std::string name_of(const char* ndx_path) {
    std::string path = ndx_path;
    std::size_t start = path.find_last_of("\\:");
    start = start == std::string::npos ? 0 : start + 1;
    return path.substr(start, path.rfind('.') - start);
}

}  // namespace

std::vector<std::string> parse_languages(std::string_view text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && is_separator(text[at])) ++at;
        std::size_t end = at;
        while (end < text.size() && !is_separator(text[end])) ++end;
        if (end > at && text.substr(at, end - at) != "-") names.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return names;
}

std::vector<std::string> delivered_languages(LanguageId language_id) {
    if (language_id < 0 || language_id >= LANG_OTHER) return {};
    return parse_languages(DELIVERED_LANGUAGES[static_cast<std::size_t>(language_id)]);
}

std::vector<std::string> base_form_languages(Program& p) {
    const char* ndx_path = active_dictionary(p).ndx_path;
    auto& dos = machine_of(p).dos();
    pc::FileHandle file = dos.open(sibling(ndx_path, LANGUAGES_EXTENSION), pc::OpenMode::read, true);
    if (file == pc::INVALID_HANDLE) return delivered_languages(active_identity(p).language_id);
    std::string text(LANGUAGES_FILE_MAX, '\0');
    std::int32_t got = dos.read(file, text.data(), static_cast<std::int32_t>(text.size()));
    dos.close(file);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return parse_languages(text);
}

const DictionaryIdentity& active_identity(const Program& p) {
    return identity_of(name_of(active_dictionary(p).ndx_path));
}

}  // namespace dictionary
