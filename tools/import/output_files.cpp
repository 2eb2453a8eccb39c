// All-or-nothing writing of a dictionary's files.
#include "import/output_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "import/import_error.h"
#include "pc/drive_map.h"

namespace fs = std::filesystem;

namespace dict_import {
namespace {

// The host path of name in the folder; a name that would lead out of it is an error.
std::string path_for_writing(const std::string& folder, const std::string& name) {
    auto path = path_in_folder(folder, name);
    if (!path) throw ImportError("cannot write " + name + " in " + folder + ": no such folder, or the name leads out of it");
    return *path;
}

}  // namespace

std::optional<std::string> path_in_folder(const std::string& folder, std::string_view name) {
    return pc::DriveMap::in_folder(folder, name, true);
}

bool exists_in_folder(const std::string& folder, std::string_view name) {
    return pc::DriveMap::in_folder(folder, name, false).has_value();
}

FileSetWriter::~FileSetWriter() {
    if (committed_) return;
    for (const Pending& p : pending_) std::remove(p.temporary.c_str());
}

void FileSetWriter::write(std::string_view name, std::string_view bytes) {
    Pending p;
    p.final_path = path_for_writing(folder_, std::string(name));
    p.temporary = path_for_writing(folder_, std::string(name) + ".part" + std::to_string(getpid()));
    pending_.push_back(p);
    std::FILE* file = std::fopen(p.temporary.c_str(), "wb");
    if (!file) throw ImportError("cannot create " + p.temporary);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) throw ImportError("cannot write " + p.temporary + " (disk full?)");
}

void FileSetWriter::commit() {
    for (const Pending& p : pending_) {
        std::error_code ec;
        fs::rename(p.temporary, p.final_path, ec);
        if (ec) throw ImportError("cannot rename " + p.temporary + " to " + p.final_path + ": " + ec.message());
    }
    committed_ = true;
}

}  // namespace dict_import
