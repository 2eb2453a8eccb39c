// Test helper: a fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace import_test {

class TempFolder {
public:
    TempFolder() {
        // The pid plus a counter shared by all TempFolders in the process keeps names distinct
        // across folders, threads and test processes running at once.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("dravimol_import_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        // Removes anything left by an earlier process that had the same pid.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned; any existing file is truncated.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    int file_count() const {
        int n = 0;
        // Counts only direct entries, not those in subfolders.
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::filesystem::path path_;
};

}  // namespace import_test
