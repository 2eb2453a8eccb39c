// Mapping DOS paths onto the drive root and mounted folders, case-insensitively and
// without escape.
#include "pc/drive_map.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace pc {
namespace {

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

std::vector<std::string> split_components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

struct Entry {
    int matches = 0;   // entries whose name equals the name ignoring case
    std::string name;  // the one entry, when there is exactly one
};

// The entry of folder whose name equals name ignoring case. Two such entries (case
// twins such as "ref.ndx" and "REF.ndx") make the name ambiguous.
Entry find_entry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    Entry found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (!same_name(entry, name)) continue;
        ++found.matches;
        found.name = entry;
    }
    return found;
}

bool valid_component(const std::string& name) {
    if (name == "..") return false;
    for (char c : name)
        if (c == '\0' || c == ':') return false;
    return true;
}

bool inside(const fs::path& folder, const fs::path& path) {
    std::error_code ec;
    fs::path real_folder = fs::canonical(folder, ec);
    if (ec) return false;
    fs::path real_path = fs::canonical(path, ec);
    if (ec) return false;
    auto [f, p] = std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end());
    return f == real_folder.end();
}

}  // namespace

std::string default_drive_root() {
    if (const char* drives = std::getenv("DRAVIMOL_DRIVES"); drives && *drives) return drives;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/dravimol/drives";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/.local/share/dravimol/drives";
}

bool DriveMap::mount(char letter, std::string folder) {
    letter = fold(letter);
    if (letter < 'c' || letter > 'z') return false;
    mounted_[static_cast<std::size_t>(letter - 'a')] = std::move(folder);
    return true;
}

std::optional<std::string> DriveMap::drive_folder(char letter) const {
    const std::string& mounted = mounted_[static_cast<std::size_t>(letter - 'a')];
    std::error_code ec;
    if (!mounted.empty()) return fs::is_directory(mounted, ec) ? std::optional(mounted) : std::nullopt;
    if (root_.empty()) return std::nullopt;
    Entry drive = find_entry(root_, std::string(1, letter));
    if (drive.matches != 1) return std::nullopt;
    fs::path folder = fs::path(root_) / drive.name;
    if (!inside(root_, folder)) return std::nullopt;  // a drive that is a link out of the root
    return folder.string();
}

std::optional<std::string> DriveMap::in_folder(const std::string& folder, std::string_view name, bool may_create) {
    DriveMap map;
    map.mount('c', folder);
    return map.to_host("c:\\" + std::string(name), may_create);
}

bool DriveMap::has_case_twins(const std::string& folder, std::string_view name) {
    return find_entry(folder, std::string(name)).matches > 1;
}

std::optional<std::string> DriveMap::to_host(std::string_view dos_path, bool may_create) const {
    if (dos_path.size() < 2 || dos_path[1] != ':') return std::nullopt;
    char letter = fold(dos_path[0]);
    if (letter < 'c' || letter > 'z') return std::nullopt;
    auto drive_path = drive_folder(letter);
    if (!drive_path) return std::nullopt;
    fs::path drive = *drive_path;

    std::vector<std::string> parts = split_components(dos_path.substr(2));
    fs::path current = drive;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == ".") continue;
        if (!valid_component(parts[i])) return std::nullopt;
        Entry entry = find_entry(current, parts[i]);
        bool last = i + 1 == parts.size();
        if (entry.matches > 1) return std::nullopt;
        if (entry.matches == 0) {
            if (!(last && may_create)) return std::nullopt;
            std::string name = parts[i];
            for (char& c : name) c = fold(c);
            if (!inside(drive, current)) return std::nullopt;
            return (current / name).string();
        }
        current /= entry.name;
    }
    if (!inside(drive, current)) return std::nullopt;
    return current.string();
}

}  // namespace pc
