// Writing a set of files into a folder all or nothing: each file is written to a
// fresh temporary file, and the set is renamed into place under the set's lock and
// a rename marker only when all are complete (see pc/file_set.h).
// Names resolve as the emulated PC resolves them on a drive that is the folder:
// without regard to letter case, and never out of the folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/file_set.h"

namespace dict_import {

// The host path of name inside folder: an existing entry whose name equals name
// ignoring letter case, else a new one. Nothing when name leads out of the folder.
std::optional<std::string> path_in_folder(const std::string& folder, std::string_view name);
// The folder holds an entry of that name (letter case aside) that stays inside it.
bool exists_in_folder(const std::string& folder, std::string_view name);

class FileSetWriter {
public:
    // set_name is the stem of the set's lock file and rename marker (NAME.lck, NAME.rpl).
    FileSetWriter(std::string folder, std::string set_name);
    ~FileSetWriter();  // removes the temporary files of an uncommitted set
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    void write(std::string_view name, std::string_view bytes);
    // Takes the set's exclusive lock (waiting a bounded time; LockBusy when another
    // program keeps it), completes what a killed run left, runs before (which may
    // throw to refuse the replacement), refuses a read-only target (naming it) and
    // puts the whole set in place.
    void commit(const std::function<void()>& before = {});

private:
    std::string folder_;
    std::string set_name_;
    std::vector<pc::Rename> pending_;
    bool committed_ = false;
};

}  // namespace dict_import
