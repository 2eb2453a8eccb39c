// Mapping DOS paths onto the drive root and mounted folders, case-insensitively and
// without escape.
#include "pc/drive_map.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace pc {
namespace {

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

bool valid_component(const std::string& name) {
    if (name == "..") return false;
    for (char c : name)
        if (c == '\0' || c == ':') return false;
    return true;
}

std::optional<fs::path> real_path(const fs::path& path) {
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    if (ec) return std::nullopt;
    return real;
}

// True when the link-free path real_path lies in the link-free folder real_folder.
bool within(const fs::path& real_folder, const fs::path& real_path) {
    auto [f, p] = std::mismatch(real_folder.begin(), real_folder.end(), real_path.begin(), real_path.end());
    return f == real_folder.end();
}

bool inside(const fs::path& real_folder, const fs::path& path) {
    auto real = real_path(path);
    return real && within(real_folder, *real);
}

// The link-free path of the file open on fd, as the kernel knows it.
std::optional<std::string> opened_path(int fd) {
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    ssize_t n = ::readlink(link, path, sizeof path);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof path)) return std::nullopt;
    return std::string(path, static_cast<std::size_t>(n));
}

}  // namespace

// What a DOS path names on the host.
struct DriveMap::Resolution {
    std::size_t drive_index = 0;  // the drive letter, from a
    std::string drive;            // the drive's host folder
    std::string folder;           // the host folder that holds the last name
    std::string host;             // the host path named
    bool is_new = false;          // the last name is not in its folder (given in lower case)
};

std::string default_drive_root() {
    if (const char* drives = std::getenv("DRAVIMOL_DRIVES"); drives && *drives) return drives;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/dravimol/drives";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    return std::string(home) + "/.local/share/dravimol/drives";
}

bool DriveMap::mount(char letter, std::string folder) {
    letter = fold_case(letter);
    if (letter < 'c' || letter > 'z') return false;
    auto index = static_cast<std::size_t>(letter - 'a');
    mounted_[index] = std::move(folder);
    real_drives_[index] = RealDrive{};
    return true;
}

std::optional<NameMatch> DriveMap::find(const std::string& folder, std::string_view name, Listings listings) const {
    return listings == Listings::kept ? listings_.find(folder, name) : listings_.find_fresh(folder, name);
}

// The drive's host folder. Read afresh, it is checked to be a folder and, on the
// root, not to be a link out of the root; from kept listings, opening a file on it
// checks that.
std::optional<std::string> DriveMap::drive_folder(char letter, Listings listings) const {
    const std::string& mounted = mounted_[static_cast<std::size_t>(letter - 'a')];
    std::error_code ec;
    if (!mounted.empty()) {
        if (listings == Listings::kept) return mounted;
        return fs::is_directory(mounted, ec) ? std::optional(mounted) : std::nullopt;
    }
    if (root_.empty()) return std::nullopt;
    auto drive = find(root_, std::string(1, letter), listings);
    if (!drive || drive->count != 1) return std::nullopt;
    fs::path folder = fs::path(root_) / drive->name;
    if (listings == Listings::fresh) {
        auto real_root = real_path(root_);
        if (!real_root || !inside(*real_root, folder)) return std::nullopt;  // a drive that is a link out of the root
    }
    return folder.string();
}

std::optional<std::string> DriveMap::in_folder(const std::string& folder, std::string_view name, bool may_create) {
    DriveMap map;
    map.mount('c', folder);
    return map.to_host("c:\\" + std::string(name), may_create);
}

bool DriveMap::has_case_twins(const std::string& folder, std::string_view name) {
    FolderListings listings;
    auto found = listings.find_fresh(folder, name);
    return found && found->count > 1;
}

// The names of a DOS path matched in the folders they pass through. Nothing when the
// path names no drive, holds "..", passes through a missing or unreadable folder, or
// matches case twins.
std::optional<DriveMap::Resolution> DriveMap::resolve(std::string_view dos_path, Listings listings) const {
    if (dos_path.size() < 2 || dos_path[1] != ':') return std::nullopt;
    char letter = fold_case(dos_path[0]);
    if (letter < 'c' || letter > 'z') return std::nullopt;
    auto drive = drive_folder(letter, listings);
    if (!drive) return std::nullopt;

    Resolution r{static_cast<std::size_t>(letter - 'a'), *drive, *drive, *drive, false};
    std::vector<std::string> parts = split_components(dos_path.substr(2));
    fs::path current = *drive;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == ".") continue;
        if (!valid_component(parts[i])) return std::nullopt;
        auto entry = find(current.string(), parts[i], listings);
        bool last = i + 1 == parts.size();
        if (!entry || entry->count > 1 || (entry->count == 0 && !last)) return std::nullopt;
        r.folder = current.string();
        if (entry->count == 0) {
            std::string name = parts[i];
            for (char& c : name) c = fold_case(c);
            r.host = (current / name).string();
            r.is_new = true;
            return r;
        }
        current /= entry->name;
    }
    r.host = current.string();
    return r;
}

std::optional<std::string> DriveMap::to_host(std::string_view dos_path, bool may_create) const {
    auto r = resolve(dos_path, Listings::fresh);
    if (!r || (r->is_new && !may_create)) return std::nullopt;
    auto real_drive = real_path(r->drive);
    if (!real_drive || !inside(*real_drive, r->is_new ? r->folder : r->host)) return std::nullopt;
    real_drives_[r->drive_index] = RealDrive{r->drive, real_drive->string()};
    return r->host;
}

int DriveMap::open(std::string_view dos_path, int flags, mode_t mode) const {
    std::string host;
    return open_at(dos_path, flags, mode, host);
}

std::optional<std::string> DriveMap::existing(std::string_view dos_path) const {
    std::string host;
    int fd = open_at(dos_path, O_PATH | O_CLOEXEC, 0, host);
    if (fd < 0) return std::nullopt;
    ::close(fd);
    return host;
}

// Opens as open does; host receives the host path opened.
int DriveMap::open_at(std::string_view dos_path, int flags, mode_t mode, std::string& host) const {
    if (auto r = resolve(dos_path, Listings::kept)) {
        if (r->is_new && !(flags & O_CREAT)) return -1;  // not there when its folder was read just now
        if (!r->is_new && !(flags & O_EXCL)) {
            if (int fd = open_known(*r, flags); fd >= 0) {
                host = r->host;
                return fd;
            }
        }
    }
    auto fresh = to_host(dos_path, flags & O_CREAT);
    if (!fresh) return -1;
    host = *fresh;
    return ::open(host.c_str(), flags, mode);
}

// The link-free path of the resolution's drive folder: remembered, or checked now as
// to_host checks a drive. Nothing when it is no drive.
const std::string* DriveMap::real_drive(const Resolution& r) const {
    RealDrive& known = real_drives_[r.drive_index];
    if (known.folder == r.drive && !known.real.empty()) return &known.real;
    auto folder = drive_folder(static_cast<char>('a' + r.drive_index), Listings::fresh);
    auto real = folder && *folder == r.drive ? real_path(*folder) : std::nullopt;
    if (!real) return nullptr;
    known = RealDrive{r.drive, real->string()};
    return &known.real;
}

// Opens a file named from kept listings, without making or emptying it until it is
// known to lie inside its drive; -1 otherwise.
int DriveMap::open_known(const Resolution& r, int flags) const {
    const std::string* drive = real_drive(r);
    if (!drive) return -1;
    int fd = ::open(r.host.c_str(), flags & ~(O_CREAT | O_TRUNC));
    if (fd < 0) return -1;
    auto opened = opened_path(fd);
    bool trusted = opened && within(*drive, *opened) && (!(flags & O_TRUNC) || ::ftruncate(fd, 0) == 0);
    if (trusted) return fd;
    ::close(fd);
    return -1;
}

}  // namespace pc
