// Temporary files, the rename marker and its completion, on POSIX calls.
#include "pc/file_set.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pc {
namespace {

// Marks temporary names. write_temporary appends it plus the pid, and temporary_owner searches for
// its last occurrence, so a final name that itself contains ".part" still parses.
constexpr std::string_view PART = ".part";

// A bare name like "x.ndx" has an empty parent, so "." is returned to keep folder + "/" + name and
// the folder open in sync_folder meaningful.
std::string folder_of(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The fsync of the folder makes renames and unlinks in it lasting. It quietly does nothing when
// the folder cannot be opened.
void sync_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// write may take fewer bytes than asked, so the loop continues from the offset reached. EINTR
// retries; a zero-byte write fails rather than spinning, leaving errno for the caller.
bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// SIGKILL ends the run with no cleanup, so a test sees exactly what a killed run leaves behind.
void stop_here(int step) {
    if (stop_step() == step) ::raise(SIGKILL);
}

// A plain name of the marker's folder: no separator, not "." or "..".
bool plain_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool starts_with_folded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (fold(text[i]) != fold(prefix[i])) return false;
    return true;
}

// The process id in a temporary name "...part<pid>-XXXXXX"; 0 when it is none.
int temporary_owner(const std::string& name) {
    // Example: "x.ndx.part1234-Ab3dEf" has ".part" at 5, digits from 10 and the dash at 14. The
    // size 21 minus 14 is 7 (the dash and six mkostemp characters), giving pid 1234.
    std::size_t at = name.rfind(PART);
    if (at == std::string::npos) return 0;
    std::size_t digits = at + PART.size();
    std::size_t dash = name.find('-', digits);
    if (dash == std::string::npos || dash == digits || name.size() - dash != 7) return 0;
    int pid = 0;
    for (std::size_t i = digits; i < dash; ++i) {
        // Refusing once pid passes 9999999 keeps pid * 10 from overflowing int.
        if (name[i] < '0' || name[i] > '9' || pid > 9999999) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// Signal 0 only tests existence. EPERM (another user's live process) counts as alive, so its files
// are kept.
bool process_gone(int pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

bool read_only_file(const std::string& path) {
    struct stat st {};
    // lstat does not follow a link, so a link at path counts as not read-only.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::optional<int> stop_step() {
    const char* step = std::getenv("DRAVIMOL_STOP_AT_STEP");
    if (!step || !*step) return std::nullopt;
    // atoi yields 0 for text that is no number, which matches stop_here(0), before the marker is
    // written.
    return std::atoi(step);
}

TemporaryFile write_temporary(const std::string& final_path, std::string_view bytes) {
    // mkostemp creates the file exclusively with unique characters in place of XXXXXX, so an
    // existing file or link is never opened. The pid lets temporary_owner and remove_leftovers
    // find its owner.
    std::string pattern = final_path + std::string(PART) + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return {{}, "cannot create a temporary file for " + final_path + ": " + std::strerror(errno)};
    ::fchmod(fd, 0644);
    bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it, so the message names the write's error.
    int write_error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(pattern.c_str());
        return {{}, "cannot write " + final_path + ": " + std::strerror(write_error)};
    }
    return {pattern, {}};
}

std::string replace_files(const std::string& marker_path, const std::vector<Rename>& renames) {
    const std::string folder = folder_of(marker_path);
    // Each line is "from\tto" with bare file names. finish_replacement joins them to the marker's
    // folder, so every file must lie there.
    std::string record;
    for (const Rename& r : renames)
        record += fs::path(r.from).filename().string() + "\t" + fs::path(r.to).filename().string() + "\n";
    stop_here(0);
    TemporaryFile marker = write_temporary(marker_path, record);
    if (!marker.error.empty()) return marker.error;
    // Writing elsewhere and renaming makes the marker appear whole or not at all.
    if (::rename(marker.path.c_str(), marker_path.c_str()) != 0) {
        std::string error = "cannot record the replacement in " + marker_path + ": " + std::strerror(errno);
        ::unlink(marker.path.c_str());
        return error;
    }
    // The marker must be lasting before the first rename, or a crash could keep some renames with
    // no record to finish the rest.
    sync_folder(folder);
    stop_here(1);
    for (std::size_t i = 0; i < renames.size(); ++i) {
        // A failed rename is completed by the next open, which finds the marker.
        if (::rename(renames[i].from.c_str(), renames[i].to.c_str()) != 0)
            return "cannot rename " + renames[i].from + " to " + renames[i].to + ": " + std::strerror(errno);
        // With two renames the stop steps are 2 and 3.
        stop_here(static_cast<int>(i) + 2);
    }
    // Renames are made lasting before the marker goes, or a crash could lose renames after the
    // marker's removal.
    sync_folder(folder);
    ::unlink(marker_path.c_str());
    sync_folder(folder);
    return {};
}

bool finish_replacement(const std::string& marker_path) {
    // O_NOFOLLOW refuses a link and O_NONBLOCK keeps a FIFO from blocking. The size check before
    // each read stops reading past 64 KiB.
    int fd = ::open(marker_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    std::string record;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buffer[1024];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0 && record.size() < 65536;)
            record.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    const std::string folder = folder_of(marker_path);
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string from = line.substr(0, tab), to = line.substr(tab + 1);
        // Only plain names are used, and from must be a temporary name, so the marker can neither
        // reach outside its folder nor rename ordinary files.
        if (!plain_name(from) || !plain_name(to) || temporary_owner(from) == 0) continue;
        std::string from_path = folder + "/" + from;
        struct stat from_st {};
        // A temporary already renamed is gone and skipped, so finishing twice is harmless.
        if (::lstat(from_path.c_str(), &from_st) == 0 && S_ISREG(from_st.st_mode))
            ::rename(from_path.c_str(), (folder + "/" + to).c_str());
    }
    sync_folder(folder);
    ::unlink(marker_path.c_str());
    sync_folder(folder);
    return true;
}

void remove_leftovers(const std::string& folder, std::string_view prefix) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Iteration errors end the loop quietly. Files of live runs, this one included, are kept.
        if (!starts_with_folded(name, prefix)) continue;
        int owner = temporary_owner(name);
        if (owner > 0 && process_gone(owner)) ::unlink(it->path().c_str());
    }
}

}  // namespace pc
