// Installing the delivered files.
#include "install_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "import/output_files.h"
#include "pc/file_set.h"

namespace fs = std::filesystem;

namespace dravimol_dict {
namespace {

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

bool is_dictionary_file(const std::string& extension) {
    return extension == ".ndx" || extension == ".sfx" || extension == ".rec" || extension == ".sbs";
}

// True when the user owns a file of this name in the folder: the settings, the hot
// keys, or any file of the same dictionary.
bool user_owns(const std::string& folder, const std::string& name) {
    std::string lowered = lower(name);
    if (lowered == "dravimol.sbs") return false;  // the template for new dictionaries
    if (lowered == "dravimol.ini" || lowered == "dravimol.kys") return dict_import::exists_in_folder(folder, name);
    fs::path path(lowered);
    std::string extension = path.extension().string();
    if (!is_dictionary_file(extension)) return false;
    std::string stem = path.stem().string();
    for (const char* ext : {".ndx", ".sfx", ".rec", ".sbs"})
        if (dict_import::exists_in_folder(folder, stem + ext)) return true;
    return false;
}

std::string read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies through a fresh temporary file of this run, renamed over the target: a
// link planted in the folder is never written through, and two installs never
// share a temporary file.
void copy_into(const fs::path& source, const std::string& target) {
    pc::TemporaryFile temporary = pc::write_temporary(target, read_whole(source));
    if (!temporary.error.empty()) throw std::runtime_error(temporary.error);
    std::error_code ec;
    fs::rename(temporary.path, target, ec);
    if (ec) {
        std::remove(temporary.path.c_str());
        throw std::runtime_error("cannot copy " + source.filename().string() + " to " + target + ": " + ec.message());
    }
}

}  // namespace

InstallResult install_files(const std::string& from, const std::string& to, bool force) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) throw std::runtime_error("no delivered files in " + from);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());

    // Decide first, so that copying one file of a dictionary does not make its
    // other files look like the user's.
    std::vector<bool> keep(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) keep[i] = !force && user_owns(to, names[i]);

    InstallResult result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (keep[i]) {
            result.kept.push_back(names[i]);
            continue;
        }
        auto target = dict_import::path_in_folder(to, names[i]);
        if (!target) throw std::runtime_error("cannot copy " + names[i] + " to " + to + ": it leads out of the folder");
        pc::remove_leftovers(to, names[i]);
        copy_into(fs::path(from) / names[i], *target);
        result.copied.push_back(names[i]);
    }
    return result;
}

std::string default_dist_folder(const std::string& executable) {
    std::error_code ec;
    fs::path here = fs::absolute(executable, ec).parent_path();
    for (fs::path candidate : {here / "dist" / "dravimol", here.parent_path() / "dist" / "dravimol"})
        if (fs::is_directory(candidate, ec)) return candidate.string();
    return (here / "dist" / "dravimol").string();
}

}  // namespace dravimol_dict
