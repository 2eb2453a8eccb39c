// Writing a set of files into a folder all or nothing: each file is written under
// a temporary name and the set is renamed into place only when all are complete.
// Names resolve as the emulated PC resolves them on a drive that is the folder:
// without regard to letter case, and never out of the folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dict_import {

// The host path of name inside folder: an existing entry whose name equals name
// ignoring letter case, else a new one. Nothing when name leads out of the folder.
std::optional<std::string> path_in_folder(const std::string& folder, std::string_view name);
// The folder holds an entry of that name (letter case aside) that stays inside it.
bool exists_in_folder(const std::string& folder, std::string_view name);

class FileSetWriter {
public:
    explicit FileSetWriter(std::string folder) : folder_(std::move(folder)) {}
    ~FileSetWriter();  // removes the temporary files of an uncommitted set
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    void write(std::string_view name, std::string_view bytes);
    void commit();

private:
    struct Pending {
        std::string temporary;
        std::string final_path;
    };
    std::string folder_;
    std::vector<Pending> pending_;
    bool committed_ = false;
};

}  // namespace dict_import
