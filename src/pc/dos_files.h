// DOS file handles (INT 21h functions 3Ch to 42h, 43h, 5Ch and 40h on a handle)
// over the drive root. An invalid handle makes reads and writes do nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/drive_map.h"
#include "pc/file_lock.h"

namespace pc {

class Pc;

using FileHandle = std::int16_t;
constexpr FileHandle INVALID_HANDLE = -1;

enum class OpenMode {
    read,        // read only
    read_write,  // read and write, position at the start
    append,      // write only; every write goes to the end of the file
};

enum class SeekFrom { start, current, end };

class DosFiles {
public:
    static constexpr int MAX_HANDLES = 20;  // handles 0 to 4 are the standard devices

    DosFiles(Pc& pc, std::string drive_root);
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    const std::string& drive_root() const { return map_.root(); }
    // Makes a host folder drive letter (c to z); false for any other letter.
    bool mount(char letter, std::string folder) { return map_.mount(letter, std::move(folder)); }

    bool exists(std::string_view path);
    // Text mode: reads drop CR and end at Ctrl-Z.
    FileHandle open(std::string_view path, OpenMode mode, bool text_mode = false);
    // Creates the file, or empties an existing one; open for reading and writing.
    FileHandle create(std::string_view path);
    bool close(FileHandle handle);

    // Bytes transferred; 0 on an invalid handle or an error.
    std::int32_t read(FileHandle handle, void* buffer, std::int32_t count);
    std::int32_t write(FileHandle handle, const void* buffer, std::int32_t count);

    // The new position, or -1 when the handle is invalid or the seek fails.
    std::int32_t seek(FileHandle handle, std::int32_t offset, SeekFrom from = SeekFrom::start);
    std::int32_t position(FileHandle handle);
    std::int32_t length(FileHandle handle);  // -1 on an invalid handle
    bool set_length(FileHandle handle, std::int32_t length);

    // Advisory lock of the whole file, seen by other processes and other handles of
    // the file: shared (many holders) or exclusive (one). Takes it, or raises a shared
    // lock the handle holds, within LOCK_WAIT; false when other holders kept theirs all
    // that time, and the handle keeps the lock it had (see lock_mode).
    bool lock(FileHandle handle, LockMode mode);
    bool unlock(FileHandle handle);
    LockMode lock_mode(FileHandle handle);  // the lock the handle holds
    // A process holding a lock on the handle's file (pid 0 when none is seen).
    LockHolder lock_holder(FileHandle handle);

    // The handle's file is still the one that path names (it was not replaced).
    bool same_file(FileHandle handle, std::string_view path);
    // Completes a replacement of a file set that the marker file at path records
    // (see file_set.h); true when there was one to complete.
    bool finish_replacement(std::string_view path);

    int open_count() const;
    // Closes the files a program opened: DOS does so when the program ends.
    void close_owned_by(std::uint16_t psp);

private:
    struct OpenFile {
        int fd = -1;
        bool text_mode = false;
        bool at_ctrl_z = false;
        LockMode lock = LockMode::none;
        std::uint16_t owner = 0;  // the PSP current when the file was opened
    };
    OpenFile* find(FileHandle handle);
    FileHandle adopt(int fd, bool text_mode);
    std::int32_t read_text(OpenFile& file, std::uint8_t* buffer, std::int32_t count);
    void disk_access(bool write);

    Pc& pc_;
    DriveMap map_;
    std::array<OpenFile, MAX_HANDLES> files_{};
};

}  // namespace pc
