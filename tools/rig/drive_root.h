// The drive root the rig's PC runs on: a folder the user names, kept as it is, or a
// temporary one whose c:\dravimol holds the installed distribution, removed at the end.
#pragma once

#include <filesystem>

namespace script_rig {

class DriveRoot {
public:
    // Throws std::runtime_error when the folder does not exist.
    static DriveRoot given(const std::filesystem::path& folder);
    // Throws std::runtime_error when the distribution is missing or cannot be copied.
    static DriveRoot with_distribution(const std::filesystem::path& distribution);

    DriveRoot(DriveRoot&& other) noexcept;
    DriveRoot(const DriveRoot&) = delete;
    DriveRoot& operator=(const DriveRoot&) = delete;
    DriveRoot& operator=(DriveRoot&&) = delete;
    ~DriveRoot();

    const std::filesystem::path& path() const { return path_; }

private:
    DriveRoot(std::filesystem::path path, bool temporary) : path_(std::move(path)), temporary_(temporary) {}

    std::filesystem::path path_;
    bool temporary_;
};

// Where the distribution lies beside a program of the build: build/dist/dravimol.
std::filesystem::path distribution_beside(const std::filesystem::path& program);

}  // namespace script_rig
