// Finding the dictionary folder on the drive root.
#include "dictionary_folder.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "pc/drive_map.h"

namespace fs = std::filesystem;

namespace dravimol_dict {

std::optional<std::string> dictionary_folder(const Arguments& arguments, bool create) {
    std::error_code ec;
    if (arguments.dir) {
        if (create) fs::create_directories(*arguments.dir, ec);
        if (!fs::is_directory(*arguments.dir, ec)) return std::nullopt;
        return *arguments.dir;
    }
    std::string root = pc::default_drive_root();
    if (root.empty()) {
        std::cerr << "dravimol-dict: no drive root: set DRAVIMOL_DRIVES, XDG_DATA_HOME or HOME, or give --dir DIR\n";
        return std::nullopt;
    }
    pc::DriveMap map(root);
    for (char letter = 'c'; letter <= 'z'; ++letter) {
        std::string drive(1, letter);
        if (map.existing(drive + ":\\dravimol\\dravimol.ini")) return map.existing(drive + ":\\dravimol");
    }
    if (auto folder = map.to_host("c:\\dravimol", false)) return folder;
    if (!create) return std::nullopt;
    if (!map.to_host("c:\\", false)) fs::create_directories(fs::path(root) / "c", ec);
    auto folder = map.to_host("c:\\dravimol", true);
    if (!folder) return std::nullopt;
    fs::create_directories(*folder, ec);
    if (ec) return std::nullopt;
    return folder;
}

int fail(const std::string& message) {
    std::cerr << "dravimol-dict: " << message << "\n";
    return 1;
}

}  // namespace dravimol_dict
