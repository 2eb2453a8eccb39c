// Installing the delivered files.
#include "install_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "import/import_error.h"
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

// A dictionary's lock and the marker of its replacement belong to the folder they
// are in: a copy over them would break the lock of a program using them.
bool is_folder_state(const std::string& name) {
    std::string extension = fs::path(lower(name)).extension().string();
    return extension == ".lck" || extension == ".rpl";
}

bool is_dictionary_file(const std::string& extension) {
    return extension == ".ndx" || extension == ".sfx" || extension == ".rec" || extension == ".sbs";
}

// The dictionary (lower case) that a file of this name belongs to; nothing for the
// program's own files.
std::optional<std::string> dictionary_of(const std::string& name) {
    std::string lowered = lower(name);
    if (lowered == "dravimol.sbs") return std::nullopt;  // the template for new dictionaries
    fs::path path(lowered);
    if (!is_dictionary_file(path.extension().string())) return std::nullopt;
    return path.stem().string();
}

// True when the user owns a file of this name in the folder: the settings, the hot
// keys, or any file of the same dictionary.
bool user_owns(const std::string& folder, const std::string& name) {
    std::string lowered = lower(name);
    if (lowered == "dravimol.ini" || lowered == "dravimol.kys") return dict_import::exists_in_folder(folder, name);
    auto set = dictionary_of(name);
    if (!set) return false;
    for (const char* ext : {".ndx", ".sfx", ".rec", ".sbs"})
        if (dict_import::exists_in_folder(folder, *set + ext)) return true;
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

std::string target_path(const std::string& folder, const std::string& name) {
    auto target = dict_import::path_in_folder(folder, name);
    if (!target) throw std::runtime_error("cannot copy " + name + " to " + folder + ": it leads out of the folder");
    return *target;
}

// Replaces a dictionary's files as import does: all at once, under its lock.
void replace_set(const std::string& from, const std::string& to, const std::string& set,
                 const std::vector<std::string>& files) {
    dict_import::FileSetWriter writer(to, set);
    for (const std::string& name : files) writer.write(name, read_whole(fs::path(from) / name));
    try {
        writer.commit();
    } catch (const dict_import::LockBusy& e) {
        throw dict_import::LockBusy(set + ": " + e.what() + "; " + set +
                                    " and the files after it were left as they were");
    }
}

}  // namespace

InstallResult install_files(const std::string& from, const std::string& to, bool force) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) throw std::runtime_error("no delivered files in " + from);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.is_regular_file() && !is_folder_state(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());

    // Decide first, so that copying one file of a dictionary does not make its
    // other files look like the user's.
    InstallResult result;
    std::vector<std::string> singles;
    std::map<std::string, std::vector<std::string>> sets;  // dictionary name: its files
    for (const std::string& name : names) {
        if (!force && user_owns(to, name)) {
            result.kept.push_back(name);
            continue;
        }
        std::string target = target_path(to, name);
        if (pc::read_only_file(target))
            throw std::runtime_error("cannot replace " + fs::path(target).filename().string() +
                                     ": it is read-only; nothing was changed");
        auto set = dictionary_of(name);
        if (set) sets[*set].push_back(name);
        else singles.push_back(name);
    }
    for (const auto& [set, files] : sets) {
        replace_set(from, to, set, files);
        result.copied.insert(result.copied.end(), files.begin(), files.end());
    }
    for (const std::string& name : singles) {
        pc::remove_leftovers(to, name);
        copy_into(fs::path(from) / name, target_path(to, name));
        result.copied.push_back(name);
    }
    std::sort(result.copied.begin(), result.copied.end());
    return result;
}

}  // namespace dravimol_dict
