// Finding a Hunspell dictionary and reading its TRY line.
#include "morphology/hunspell_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "encoding/utf8.h"

namespace morphology {
namespace {

constexpr const char* DEBIAN_FOLDERS[] = {"/usr/local/share/hunspell", "/usr/share/hunspell"};
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view TRY_KEYWORD = "TRY";

// Allowing only ASCII letters, digits, '_' and '-' keeps '/' and '.' out, so folder / name always
// names a file directly inside the folder.
bool valid_name(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// With the error_code overload, a missing or unreadable path gives false instead of an exception.
bool regular_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> search_path() {
    std::vector<std::string> folders;
    const char* variable = std::getenv(SEARCH_PATH_VARIABLE);
    // An unset variable means the default folders. A set one replaces them entirely, and an empty
    // value gives no folders at all.
    if (!variable) return {std::begin(DEBIAN_FOLDERS), std::end(DEBIAN_FOLDERS)};
    std::string_view text = variable;
    while (!text.empty()) {
        std::size_t colon = text.find(':');
        // Empty pieces are dropped; for example, "a::b:" gives {"a", "b"}.
        if (std::string_view folder = text.substr(0, colon); !folder.empty()) folders.emplace_back(folder);
        text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    return folders;
}

// The first folder holding both NAME.aff and NAME.dic wins; a folder with only one of them is
// passed over.
std::optional<HunspellFiles> find_dictionary(const std::vector<std::string>& folders, const std::string& name) {
    if (!valid_name(name)) return std::nullopt;
    for (const std::string& folder : folders) {
        std::filesystem::path base = std::filesystem::path(folder) / name;
        HunspellFiles files{base.string() + ".aff", base.string() + ".dic"};
        if (regular_file(files.affixes) && regular_file(files.words)) return files;
    }
    return std::nullopt;
}

std::u32string try_letters(const std::string& affix_path) {
    std::ifstream in(affix_path);
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        // A UTF-8 byte order mark is stripped from the first line only.
        if (first && line.starts_with(BYTE_ORDER_MARK)) line.erase(0, BYTE_ORDER_MARK.size());
        // TRY must be followed by a character at or below space, so a line starting with "TRYX" is
        // not taken. Only the first matching line is used.
        if (!line.starts_with(TRY_KEYWORD) || line.size() <= TRY_KEYWORD.size() || line[TRY_KEYWORD.size()] > ' ')
            continue;
        std::u32string letters;
        std::string_view text = std::string_view(line).substr(TRY_KEYWORD.size());
        char32_t letter = 0;
        for (std::size_t at = 0; at < text.size();) {
            // Invalid UTF-8 ends the scan and keeps the letters read so far; spaces and control
            // characters are skipped.
            if (!encoding::next_code_point(text, at, letter)) return letters;
            if (letter > ' ') letters.push_back(letter);
        }
        return letters;
    }
    return {};
}

}  // namespace morphology
