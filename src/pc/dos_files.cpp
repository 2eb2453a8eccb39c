// DOS file services on host file descriptors. Every call marks DOS busy (InDOS)
// while it runs and reaches the disk through INT 13h, so hooks see the activity.
#include "pc/dos_files.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pc/file_set.h"
#include "pc/pc.h"

namespace pc {
namespace {

constexpr std::uint8_t CTRL_Z = 0x1A;
constexpr std::uint8_t CR = 0x0D;
// Handles below 5 belong to the standard devices, so find and adopt never give out or accept them.
constexpr FileHandle FIRST_FILE_HANDLE = 5;

// Marks DOS busy for the length of one DOS call.
class DosCall {
public:
    // InDOS is raised for the whole scope of a call, including its INT 13h access, and the
    // destructor lowers it again on every return path.
    explicit DosCall(Pc& pc) : pc_(pc) { pc_.set_indos(static_cast<std::uint8_t>(pc_.indos() + 1)); }
    ~DosCall() { pc_.set_indos(static_cast<std::uint8_t>(pc_.indos() - 1)); }
    DosCall(const DosCall&) = delete;
    DosCall& operator=(const DosCall&) = delete;

private:
    Pc& pc_;
};

bool is_regular_file(int fd) {
    struct stat st {};
    // Only regular files pass, so directories, FIFOs and devices are refused.
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// A file nobody may write has the read-only attribute: DOS refuses to open it for
// writing, whoever asks.
bool read_only_attribute(int fd) {
    struct stat st {};
    // Only the permission bits are tested, not whether this process itself could write the file.
    return fstat(fd, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

DosFiles::DosFiles(Pc& pc, std::string drive_root) : pc_(pc), map_(std::move(drive_root)) {}

DosFiles::~DosFiles() {
    for (OpenFile& f : files_)
        if (f.fd >= 0) ::close(f.fd);
}

DosFiles::OpenFile* DosFiles::find(FileHandle handle) {
    // A null result covers both a handle outside 5 to 19 and a free slot, so callers need only one
    // failure path.
    if (handle < FIRST_FILE_HANDLE || handle >= MAX_HANDLES) return nullptr;
    OpenFile& f = files_[static_cast<std::size_t>(handle)];
    return f.fd >= 0 ? &f : nullptr;
}

FileHandle DosFiles::adopt(int fd, bool text_mode) {
    // The lowest free slot is taken. Its owner is the current PSP, so close_owned_by closes the
    // file when that program ends.
    for (FileHandle h = FIRST_FILE_HANDLE; h < MAX_HANDLES; ++h) {
        OpenFile& f = files_[static_cast<std::size_t>(h)];
        if (f.fd < 0) {
            f = OpenFile{fd, text_mode, false, LockMode::none, pc_.process().current_psp()};
            return h;
        }
    }
    ::close(fd);  // no handle free
    // The descriptor has already been closed, so a failed adopt keeps no descriptor open.
    return INVALID_HANDLE;
}

void DosFiles::disk_access(bool write) {
    // Only AH is set, to 02h for a read or 03h for a write; the interrupt's result is ignored,
    // because the call exists only so INT 13h hooks see disk activity.
    Registers r;
    r.set_ah(write ? 0x03 : 0x02);
    pc_.interrupt(0x13, r);
}

bool DosFiles::exists(std::string_view path) {
    DosCall call(pc_);
    // The O_PATH open reads nothing, so the only test is that the path names a regular file.
    int fd = map_.open(path, O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    bool regular = is_regular_file(fd);
    ::close(fd);
    return regular;
}

FileHandle DosFiles::open(std::string_view path, OpenMode mode, bool text_mode) {
    DosCall call(pc_);
    // Never waits in open for a FIFO's other end: what is not a file is refused below.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
        case OpenMode::read: flags |= O_RDONLY; break;
        case OpenMode::read_write: flags |= O_RDWR; break;
        case OpenMode::append: flags |= O_WRONLY | O_APPEND; break;
    }
    int fd = map_.open(path, flags);
    if (fd < 0) return INVALID_HANDLE;
    // Writing opens are refused on files with no write bit, even when the host would allow the
    // open.
    if (!is_regular_file(fd) || (mode != OpenMode::read && read_only_attribute(fd))) {
        ::close(fd);
        return INVALID_HANDLE;
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // the status flags it was opened with, but for waiting
    disk_access(false);
    return adopt(fd, text_mode);
}

FileHandle DosFiles::create(std::string_view path) {
    DosCall call(pc_);
    // O_NOFOLLOW refuses a symbolic link as the last name, and O_TRUNC empties an existing file. A
    // new file gets mode 0644.
    int flags = O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = map_.open(path, flags, 0644);
    if (fd < 0) return INVALID_HANDLE;
    if (!is_regular_file(fd)) {
        ::close(fd);
        return INVALID_HANDLE;
    }
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    disk_access(true);
    return adopt(fd, false);
}

bool DosFiles::close(FileHandle handle) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    if (!f) return false;
    ::close(f->fd);
    *f = OpenFile{};
    return true;
}

std::int32_t DosFiles::read(FileHandle handle, void* buffer, std::int32_t count) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    // A count of 0 or less returns before any disk access is reported.
    if (!f || count <= 0) return 0;
    disk_access(false);
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    if (f->text_mode) return read_text(*f, bytes, count);
    std::int32_t done = 0;
    // read may return fewer bytes than asked for, so the loop repeats until the end of the file or
    // an error and returns what it got.
    while (done < count) {
        ssize_t n = ::read(f->fd, bytes + done, static_cast<std::size_t>(count - done));
        if (n <= 0) break;
        done += static_cast<std::int32_t>(n);
    }
    return done;
}

// Reads in chunks no larger than what is still wanted, so no byte is taken from the
// file that the caller does not get (or that is not a dropped CR); after a Ctrl-Z the
// file position is put back to just after it.
std::int32_t DosFiles::read_text(OpenFile& file, std::uint8_t* buffer, std::int32_t count) {
    constexpr std::int32_t CHUNK = 512;
    std::uint8_t chunk[CHUNK];
    std::int32_t done = 0;
    // Once a Ctrl-Z has been seen, text reads return 0 until a seek clears the flag.
    while (done < count && !file.at_ctrl_z) {
        ssize_t n = ::read(file.fd, chunk, static_cast<std::size_t>(std::min(CHUNK, count - done)));
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (chunk[i] == CTRL_Z) {
                file.at_ctrl_z = true;
                ::lseek(file.fd, static_cast<off_t>(i + 1 - n), SEEK_CUR);
                break;
            }
            // Dropped CRs are not counted, so the outer loop reads again to fill the rest of the
            // buffer.
            if (chunk[i] != CR) buffer[done++] = chunk[i];
        }
    }
    return done;
}

std::int32_t DosFiles::write(FileHandle handle, const void* buffer, std::int32_t count) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    if (!f || count <= 0) return 0;
    disk_access(true);
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::int32_t done = 0;
    while (done < count) {
        ssize_t n = ::write(f->fd, bytes + done, static_cast<std::size_t>(count - done));
        if (n <= 0) break;
        done += static_cast<std::int32_t>(n);
    }
    return done;
}

std::int32_t DosFiles::seek(FileHandle handle, std::int32_t offset, SeekFrom from) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    if (!f) return -1;
    int whence = from == SeekFrom::start ? SEEK_SET : from == SeekFrom::current ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(f->fd, offset, whence);
    // A host position that is negative or does not fit in 32 bits is reported as -1.
    if (at < 0 || at > INT32_MAX) return -1;
    // Every successful seek clears the Ctrl-Z flag, so text reading resumes from the new position.
    f->at_ctrl_z = false;
    return static_cast<std::int32_t>(at);
}

// Because this goes through seek, asking the position also clears a pending Ctrl-Z stop.
std::int32_t DosFiles::position(FileHandle handle) { return seek(handle, 0, SeekFrom::current); }

std::int32_t DosFiles::length(FileHandle handle) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    if (!f) return -1;
    struct stat st {};
    // The length comes from fstat, so the file position does not move.
    if (fstat(f->fd, &st) != 0 || st.st_size > INT32_MAX) return -1;
    return static_cast<std::int32_t>(st.st_size);
}

bool DosFiles::set_length(FileHandle handle, std::int32_t length) {
    DosCall call(pc_);
    OpenFile* f = find(handle);
    if (!f || length < 0) return false;
    disk_access(true);
    // ftruncate shortens the file, or lengthens it with zero bytes.
    return ::ftruncate(f->fd, length) == 0;
}

bool DosFiles::lock(FileHandle handle, LockMode mode) {
    OpenFile* f = find(handle);
    if (!f || mode == LockMode::none) return false;
    // take_lock gives the lock the handle holds afterwards; the call succeeds only when that is
    // the mode asked for.
    f->lock = take_lock(f->fd, f->lock, mode);
    return f->lock == mode;
}

bool DosFiles::unlock(FileHandle handle) {
    OpenFile* f = find(handle);
    if (!f) return false;
    // The handle's record drops the lock before the host lock is released, even if the release
    // fails.
    f->lock = LockMode::none;
    return release_lock(f->fd);
}

LockMode DosFiles::lock_mode(FileHandle handle) {
    OpenFile* f = find(handle);
    return f ? f->lock : LockMode::none;
}

LockHolder DosFiles::lock_holder(FileHandle handle) {
    OpenFile* f = find(handle);
    return f ? pc::lock_holder(f->fd) : LockHolder{};
}

bool DosFiles::same_file(FileHandle handle, std::string_view path) {
    OpenFile* f = find(handle);
    if (!f) return false;
    int fd = map_.open(path, O_PATH | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat open_st {
    }, path_st{};
    // Device and inode are compared, so a file replaced under the same name counts as a different
    // file.
    bool same = ::fstat(f->fd, &open_st) == 0 && ::fstat(fd, &path_st) == 0 && open_st.st_dev == path_st.st_dev &&
                open_st.st_ino == path_st.st_ino;
    ::close(fd);
    return same;
}

bool DosFiles::finish_replacement(std::string_view path) {
    DosCall call(pc_);
    int marker = map_.open(path, O_PATH | O_CLOEXEC);  // most often there is none
    // Without a marker file the call returns false and touches no host path.
    if (marker < 0) return false;
    ::close(marker);
    auto host = map_.to_host(path, false);
    return host && pc::finish_replacement(*host);
}

void DosFiles::close_owned_by(std::uint16_t psp) {
    for (FileHandle h = FIRST_FILE_HANDLE; h < MAX_HANDLES; ++h)
        if (files_[static_cast<std::size_t>(h)].fd >= 0 && files_[static_cast<std::size_t>(h)].owner == psp) close(h);
}

int DosFiles::open_count() const {
    int n = 0;
    for (const OpenFile& f : files_) n += f.fd >= 0;
    return n;
}

}  // namespace pc
