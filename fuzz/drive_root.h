// A private drive root for one fuzzing process: a folder under the temporary directory
// with an empty drive c (and, when asked, an empty folder on it), made on first use and
// removed when the process ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_support {

class DriveRoot {
public:
    // name tells the fuzz entries' folders apart; the process id keeps parallel jobs apart.
    // folder, when given, is made on drive c ("dravimol" for c:\dravimol).
    explicit DriveRoot(const std::string& name, const std::string& folder = "")
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_ / "c" / folder);
    }
    ~DriveRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    DriveRoot(const DriveRoot&) = delete;
    DriveRoot& operator=(const DriveRoot&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz_support
