// A new dictionary's substitution table, copied from the template under the
// dictionary's lock, so that no file of a dictionary of that name is ever emptied.
#include <algorithm>
#include <array>
#include <string>

#include "config/config_state.h"
#include "config/dictionary_selection.h"
#include "dictionary/dictionary_files.h"
#include "popup/new_dictionary.h"
#include "program/machine.h"

namespace popup {
namespace {

// A path in the install directory: the install drive, the directory, then name.
std::string install_path(const Program& p, std::string_view name) {
    std::string path(config::INSTALL_DIRECTORY);
    path[0] = config::config_of(p).install_drive;
    return path + "\\" + std::string(name);
}

// The dictionary's lock held exclusively, as every program changing its files holds
// it; not held when another program keeps it past the lock's short wait.
class NameLock {
public:
    NameLock(pc::DosFiles& dos, const std::string& path) : dos_(dos) {
        handle_ = dos_.open(path, pc::OpenMode::read);
        if (handle_ == pc::INVALID_HANDLE && !dos_.exists(path)) handle_ = dos_.create(path);
        held_ = handle_ != pc::INVALID_HANDLE && dos_.lock(handle_, pc::LockMode::exclusive);
    }
    ~NameLock() {
        if (held_) dos_.unlock(handle_);
        dos_.close(handle_);
    }
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    bool held() const { return held_; }

private:
    pc::DosFiles& dos_;
    pc::FileHandle handle_ = pc::INVALID_HANDLE;
    bool held_ = false;
};

// Which files of the dictionary are on the drive.
enum class FilesThere { none, table, others_only };

// The substitution table decides: without it no other file of the dictionary can be
// read. Others are its data files and the marker of a replacement of its files.
FilesThere files_there(pc::DosFiles& dos, const std::string& base) {
    config::FileSet files;
    config::set_data_paths(files, base);
    if (dos.exists(config::slot_text(files.sbs_path))) return FilesThere::table;
    for (const config::PathSlot* slot : {&files.ndx_path, &files.sfx_path, &files.rec_path})
        if (dos.exists(config::slot_text(*slot))) return FilesThere::others_only;
    return dos.exists(base + dictionary::MARKER_EXTENSION) ? FilesThere::others_only : FilesThere::none;
}

// What the files there leave for the copy: nothing to do, a refusal, or (none) the copy.
TableCopy answer_for(FilesThere there) {
    return there == FilesThere::table ? TableCopy::table_there : TableCopy::foreign_files;
}

// The whole source, COPY_CHUNK bytes at a time, each chunk read and then written.
void copy_in_chunks(pc::DosFiles& dos, pc::FileHandle source, pc::FileHandle destination) {
    std::array<char, COPY_CHUNK> chunk{};
    for (std::int32_t left = dos.length(source); left > 0;) {
        std::int32_t got = dos.read(source, chunk.data(), std::min(left, COPY_CHUNK));
        if (got <= 0) break;  // the file ended early
        dos.write(destination, chunk.data(), got);
        left -= got;
    }
}

}  // namespace

TableCopy copy_template_table(Program& p, std::string_view name) {
    pc::DosFiles& dos = machine_of(p).dos();
    const std::string base = install_path(p, name);
    // Checked before the lock file is made, and again under the lock.
    if (FilesThere there = files_there(dos, base); there != FilesThere::none) return answer_for(there);
    NameLock lock(dos, base + dictionary::LOCK_EXTENSION);
    if (!lock.held()) return TableCopy::busy;
    if (FilesThere there = files_there(dos, base); there != FilesThere::none) return answer_for(there);

    std::string template_path(SBS_TEMPLATE);
    template_path[0] = config::config_of(p).install_drive;
    pc::FileHandle source = dos.open(template_path, pc::OpenMode::read);
    if (source == pc::INVALID_HANDLE) return TableCopy::failed;
    config::FileSet files;
    config::set_data_paths(files, base);
    pc::FileHandle destination = dos.create(config::slot_text(files.sbs_path));
    if (destination != pc::INVALID_HANDLE) copy_in_chunks(dos, source, destination);
    dos.close(source);
    dos.close(destination);
    return destination != pc::INVALID_HANDLE ? TableCopy::copied : TableCopy::failed;
}

}  // namespace popup
