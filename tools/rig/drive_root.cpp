// Making, and removing, the rig's drive root.
#include "rig/drive_root.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace script_rig {

DriveRoot DriveRoot::given(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no folder " + folder.string());
    return DriveRoot(folder, false);
}

DriveRoot DriveRoot::with_distribution(const fs::path& distribution) {
    if (!fs::is_directory(distribution))
        throw std::runtime_error("no distribution at " + distribution.string() + " (build it, or give --drives DIR)");
    // mkdtemp replaces the trailing XXXXXX in place and creates a folder with a unique name, so
    // pattern then holds its path.
    std::string pattern = (fs::temp_directory_path() / "dravimol-rig-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary drive root");
    // The root owns the folder before the copy, so if copying throws, its destructor removes the
    // temporary folder.
    DriveRoot root(pattern, true);
    fs::path install = root.path() / "c" / "dravimol";
    try {
        fs::create_directories(install);
        // Copies the distribution's contents into c/dravimol, which create_directories has made
        // with its parent.
        fs::copy(distribution, install, fs::copy_options::recursive);
    } catch (const fs::filesystem_error& e) {
        throw std::runtime_error(std::string("cannot install the distribution: ") + e.what());
    }
    return root;
}

// Clears the source's flag so that only the new owner removes the folder.
DriveRoot::DriveRoot(DriveRoot&& other) noexcept : path_(std::move(other.path_)), temporary_(other.temporary_) {
    other.temporary_ = false;
}

DriveRoot::~DriveRoot() {
    if (!temporary_) return;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// Only builds the path; whether it exists is checked in with_distribution.
fs::path distribution_beside(const fs::path& program) { return program.parent_path() / "dist" / "dravimol"; }

}  // namespace script_rig
