// Finding FreeDict pairs in Debian's package list and among the installed files.
#include "freedict_pairs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace dravimol_dict {
namespace {

// An index file is named prefix + pair + suffix, e.g. "freedict-deu-eng.index".
constexpr std::string_view INDEX_PREFIX = "freedict-";
constexpr std::string_view INDEX_SUFFIX = ".index";
// The letters of a pair, leaving out the hyphen, become the dictionary name, so there may be at
// most this many.
constexpr std::size_t NAME_LETTERS = 8;

// The pair each delivered dictionary is imported from (ruseng turns eng-rus round).
constexpr std::pair<std::string_view, std::string_view> DELIVERED[] = {
    {"dan-eng", "daneng"}, {"eng-spa", "engspa"}, {"deu-eng", "gereng"},
    {"por-eng", "poreng"}, {"hrv-eng", "croeng"}, {"eng-rus", "ruseng"},
};

bool lower_letter(char c) { return c >= 'a' && c <= 'z'; }

// What apt-cache answers for the FreeDict packages; empty without apt-cache.
std::string apt_package_names() {
    std::string names;
    // stderr is thrown away, so a missing apt-cache gives empty output; a failed popen also gives
    // an empty string.
    FILE* pipe = ::popen("apt-cache pkgnames dict-freedict- 2>/dev/null", "r");
    if (!pipe) return names;
    std::array<char, 4096> buffer;
    // Reads in 4096-byte pieces until fread returns 0.
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        names.append(buffer.data(), got);
    ::pclose(pipe);
    return names;
}

std::vector<std::string> installed_pairs(const std::string& folder) {
    std::vector<std::string> pairs;
    std::error_code ec;
    // The error_code form makes a missing or unreadable folder yield no entries instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(INDEX_PREFIX) || !name.ends_with(INDEX_SUFFIX)) continue;
        // "freedict-deu-eng.index" has 22 characters: substr(9, 22 - 9 - 6) gives "deu-eng".
        std::string pair = name.substr(INDEX_PREFIX.size(), name.size() - INDEX_PREFIX.size() - INDEX_SUFFIX.size());
        if (valid_pair(pair)) pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace

// The default folder plus a live apt-cache query.
FreedictSources system_freedict_sources() { return FreedictSources{FREEDICT_FOLDER, apt_package_names}; }

bool valid_pair(std::string_view pair) {
    std::size_t hyphen = pair.find('-');
    // Rejects a pair that has no hyphen, or a hyphen first or last. Only the first hyphen is
    // found, so a second one fails the letter loop below.
    if (hyphen == 0 || hyphen == std::string_view::npos || hyphen + 1 == pair.size()) return false;
    // The size less the hyphen: "eng-spa" has 6 letters and passes, "abcde-fghij" has 10 and
    // fails.
    if (pair.size() - 1 > NAME_LETTERS) return false;
    for (std::size_t i = 0; i < pair.size(); ++i)
        if (i != hyphen && !lower_letter(pair[i])) return false;
    return true;
}

std::string dictionary_name_of(std::string_view pair) {
    std::string name;
    // Every hyphen is dropped: "spa-eng" gives "spaeng".
    for (char c : pair)
        if (c != '-') name += c;
    return name;
}

std::optional<std::string> delivered_name(std::string_view pair) {
    // A pair that is not among the six entries, such as "spa-eng", gives nullopt.
    for (const auto& [delivered_pair, name] : DELIVERED)
        if (pair == delivered_pair) return std::string(name);
    return std::nullopt;
}

std::optional<std::string> hunspell_languages_of(std::string_view pair) {
    // FreeDict's ISO 639-3 codes, and the dictionaries Debian's hunspell-* packages hold.
    // clang-format off
    static constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
        {"afr", "af_ZA"}, {"bul", "bg_BG"}, {"ces", "cs_CZ"}, {"cym", "cy_GB"}, {"dan", "da_DK"},
        {"deu", "de_DE"}, {"ell", "el_GR"}, {"eng", "en_US"}, {"epo", "eo"},    {"est", "et_EE"},
        {"fra", "fr_FR"}, {"gle", "ga_IE"}, {"glg", "gl_ES"}, {"hrv", "hr_HR"}, {"hun", "hu_HU"},
        {"isl", "is_IS"}, {"ita", "it_IT"}, {"lat", "la"},    {"lit", "lt_LT"}, {"lav", "lv_LV"},
        {"nld", "nl_NL"}, {"nob", "nb_NO"}, {"nno", "nn_NO"}, {"pol", "pl_PL"}, {"por", "pt_PT,pt_BR"},
        {"ron", "ro_RO"}, {"rus", "ru_RU"}, {"slk", "sk_SK"}, {"slv", "sl_SI"}, {"spa", "es_ES"},
        {"srp", "sr_RS"}, {"swe", "sv_SE"}, {"ukr", "uk_UA"},
    };
    // clang-format on
    std::string_view first = pair.substr(0, pair.find('-'));
    // first is the text before the first hyphen, or the whole pair when there is none: "por-eng"
    // gives "por", which maps to "pt_PT,pt_BR".
    for (const auto& [code, languages] : LANGUAGES)
        if (code == first) return std::string(languages);
    return std::nullopt;
}

std::optional<std::string> installed_index(const std::string& folder, std::string_view pair) {
    std::error_code ec;
    fs::path index = fs::path(folder) / (std::string(INDEX_PREFIX) + std::string(pair) + std::string(INDEX_SUFFIX));
    // A pair that is not valid gives nothing even when such a file exists; a filesystem error
    // reads as not a regular file.
    if (!valid_pair(pair) || !fs::is_regular_file(index, ec)) return std::nullopt;
    return index.string();
}

std::vector<std::string> pairs_of_packages(std::string_view names) {
    std::vector<std::string> pairs;
    while (!names.empty()) {
        std::size_t end = names.find('\n');
        std::string_view line = names.substr(0, end);
        // For a last line without a newline, end is npos: line takes the rest and names becomes
        // empty, which ends the loop.
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
        if (!line.starts_with(FREEDICT_PACKAGE)) continue;
        line.remove_prefix(std::string_view(FREEDICT_PACKAGE).size());
        // "dict-freedict-all" leaves "all", which has no hyphen and so fails valid_pair.
        if (valid_pair(line)) pairs.emplace_back(line);  // not the dict-freedict-all that gathers them
    }
    return pairs;
}

std::vector<std::string> known_pairs(const FreedictSources& sources) {
    // An empty package_names function is treated like apt-cache giving no answer.
    std::vector<std::string> pairs = pairs_of_packages(sources.package_names ? sources.package_names() : "");
    std::vector<std::string> installed = installed_pairs(sources.folder);
    pairs.insert(pairs.end(), installed.begin(), installed.end());
    std::sort(pairs.begin(), pairs.end());
    // A pair that is both in Debian's list and installed appears only once, because of the sort
    // followed by unique.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace dravimol_dict
