// Finding the dictionary folder on the drive root, and the first use of a root.
#include "dictionary_folder.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "config/install_directory.h"
#include "install_files.h"
#include "pc/drive_map.h"
#include "pc/installation.h"

namespace fs = std::filesystem;

namespace dravimol_dict {
namespace {

// c:\dravimol of the root, made with the drive folder when missing.
std::optional<std::string> make_install_folder(const std::string& root) {
    std::error_code ec;
    pc::DriveMap map(root);
    if (!map.to_host("c:\\", false)) fs::create_directories(fs::path(root) / "c", ec);
    auto folder = map.to_host("c:\\dravimol", true);
    if (!folder) return std::nullopt;
    fs::create_directories(*folder, ec);
    if (ec) return std::nullopt;
    return folder;
}

// The delivered files beside this program into c:\dravimol of a root where no drive
// holds the settings file. Without delivered files nothing happens: the command
// then says what it misses.
void install_on_first_use(const Arguments& arguments, const std::string& root) {
    auto from = pc::delivered_folder(arguments.executable);
    if (!from) return;
    auto folder = make_install_folder(root);
    if (!folder) return;
    try {
        install_files(*from, *folder, false);
        std::cerr << "dravimol-dict: first use: installed the delivered files into " << *folder << "\n";
    } catch (const std::exception& e) {
        std::cerr << "dravimol-dict: first use: cannot install the delivered files into " << *folder << ": " << e.what()
                  << "\n";
    }
}

}  // namespace

std::optional<std::string> dictionary_folder(const Arguments& arguments, FolderUse use) {
    std::error_code ec;
    if (arguments.dir) {
        if (use != FolderUse::read) fs::create_directories(*arguments.dir, ec);
        if (!fs::is_directory(*arguments.dir, ec)) return std::nullopt;
        return *arguments.dir;
    }
    std::string root = pc::default_drive_root();
    if (root.empty()) {
        std::cerr << "dravimol-dict: no drive root: set DRAVIMOL_DRIVES, XDG_DATA_HOME or HOME, or give --dir DIR\n";
        return std::nullopt;
    }
    if (use != FolderUse::install && !arguments.no_install && !config::settings_drive(pc::DriveMap(root)))
        install_on_first_use(arguments, root);
    pc::DriveMap map(root);
    if (auto drive = config::settings_drive(map)) return map.existing(std::string(1, *drive) + ":\\dravimol");
    if (auto folder = map.to_host("c:\\dravimol", false)) return folder;
    if (use == FolderUse::read) return std::nullopt;
    return make_install_folder(root);
}

int fail(const std::string& message) {
    std::cerr << "dravimol-dict: " << message << "\n";
    return 1;
}

}  // namespace dravimol_dict
