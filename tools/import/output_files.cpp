// All-or-nothing writing of a dictionary's files.
#include "import/output_files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "import/import_error.h"

namespace fs = std::filesystem;

namespace dict_import {
namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string path_in_folder(const std::string& folder, std::string_view name) {
    std::error_code ec;
    if (fs::exists(fs::path(folder) / std::string(name), ec)) return (fs::path(folder) / std::string(name)).string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (same_name(entry, name)) return it->path().string();
    }
    return (fs::path(folder) / std::string(name)).string();
}

bool exists_in_folder(const std::string& folder, std::string_view name) {
    std::error_code ec;
    return fs::exists(path_in_folder(folder, name), ec);
}

FileSetWriter::~FileSetWriter() {
    if (committed_) return;
    for (const Pending& p : pending_) std::remove(p.temporary.c_str());
}

void FileSetWriter::write(std::string_view name, std::string_view bytes) {
    Pending p;
    p.final_path = path_in_folder(folder_, name);
    p.temporary = (fs::path(folder_) / (std::string(name) + ".part" + std::to_string(getpid()))).string();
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
