// All-or-nothing writing of a dictionary's files.
#include "import/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "import/import_error.h"
#include "pc/drive_map.h"
#include "pc/file_lock.h"

namespace dict_import {
namespace {

// The longest wait for the set's lock: a replacement under way takes a moment.
constexpr std::chrono::milliseconds REPLACE_LOCK_WAIT{2000};

// The host path of name in the folder; a name that would lead out of it is an error.
std::string path_for_writing(const std::string& folder, const std::string& name) {
    auto path = path_in_folder(folder, name);
    if (!path)
        throw ImportError("cannot write " + name + " in " + folder + ": no such folder, or the name leads out of it");
    return *path;
}

// The set's lock file held exclusively for the life of the object.
class SetLock {
public:
    explicit SetLock(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
            throw ImportError("cannot open the lock file " + path + " (not a plain file?)");
        if (pc::take_lock(fd_, pc::LockMode::none, pc::LockMode::exclusive, REPLACE_LOCK_WAIT) ==
            pc::LockMode::exclusive)
            return;
        pc::LockHolder holder = pc::lock_holder(fd_);
        ::close(fd_);
        std::string who = "another program";
        if (holder.pid > 0)
            who = "process " + std::to_string(holder.pid) + (holder.name.empty() ? "" : " (" + holder.name + ")");
        throw LockBusy("the dictionary is in use: " + who + " holds its lock; try again when it has finished");
    }
    ~SetLock() { ::close(fd_); }
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

std::optional<std::string> path_in_folder(const std::string& folder, std::string_view name) {
    return pc::DriveMap::in_folder(folder, name, true);
}

bool exists_in_folder(const std::string& folder, std::string_view name) {
    return pc::DriveMap::in_folder(folder, name, false).has_value();
}

FileSetWriter::FileSetWriter(std::string folder, std::string set_name)
    : folder_(std::move(folder)), set_name_(std::move(set_name)) {}

FileSetWriter::~FileSetWriter() {
    if (committed_) return;
    for (const pc::Rename& r : pending_) std::remove(r.from.c_str());
}

void FileSetWriter::write(std::string_view name, std::string_view bytes) {
    std::string final_path = path_for_writing(folder_, std::string(name));
    pc::TemporaryFile temporary = pc::write_temporary(final_path, bytes);
    if (!temporary.error.empty()) throw ImportError(temporary.error);
    pending_.push_back({temporary.path, final_path});
}

void FileSetWriter::commit(const std::function<void()>& before) {
    SetLock lock(path_for_writing(folder_, set_name_ + ".lck"));
    std::string marker = path_for_writing(folder_, set_name_ + ".rpl");
    pc::finish_replacement(marker);
    pc::remove_leftovers(folder_, set_name_ + ".");
    if (before) before();
    for (const pc::Rename& r : pending_)
        if (pc::read_only_file(r.to))
            throw ImportError("cannot replace " + std::filesystem::path(r.to).filename().string() +
                              ": it is read-only");
    std::string error = pc::replace_files(marker, pending_);
    // Once the marker is in place its temporary files belong to the replacement,
    // which the next open completes.
    committed_ = error.empty() || ::access(marker.c_str(), F_OK) == 0;
    if (!error.empty()) throw ImportError(error);
}

}  // namespace dict_import
