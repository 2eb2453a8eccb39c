// The install command: puts the delivered files into \dravimol of the drive root.
#include <iostream>
#include <stdexcept>

#include "commands.h"
#include "dictionary_folder.h"
#include "import/import_error.h"
#include "install_files.h"
#include "pc/installation.h"

namespace dravimol_dict {

// Installs the delivered files into the install folder. --force also replaces files that are
// already there.
int run_install(const Arguments& arguments) {
    bool force = false;
    std::string from;
    const auto& w = arguments.words;
    // A --from with no value after it counts as an unknown argument.
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w[i] == "--force") force = true;
        else if (w[i] == "--from" && i + 1 < w.size()) from = w[++i];
        else return fail("install: unknown argument \"" + w[i] + "\" (see --help)");
    }
    // Without --from, the delivered folder beside the executable is used. If there is none, the
    // command fails.
    if (from.empty()) {
        auto delivered = pc::delivered_folder(arguments.executable);
        if (!delivered) return fail("install: no delivered files beside this program (give --from DIR)");
        from = *delivered;
    }
    // FolderUse::install makes the folder when it is missing. It also skips the first-use install
    // other commands trigger, so the copy happens once, here, with the chosen force.
    auto folder = dictionary_folder(arguments, FolderUse::install);
    if (!folder) return fail("install: cannot find or make the install folder");
    try {
        InstallResult result = install_files(from, *folder, force);
        // The count uses "file" for exactly one file. Files in result.kept were left as they were
        // and are listed by name.
        std::cout << "Installed " << result.copied.size() << (result.copied.size() == 1 ? " file" : " files")
                  << " into " << *folder << "\n";
        if (!result.kept.empty()) {
            std::cout << "Kept your own (use --force to replace them):";
            for (const auto& name : result.kept) std::cout << " " << name;
            std::cout << "\n";
        }
    } catch (const dict_import::LockBusy& e) {
        std::cerr << "dravimol-dict: install: " << e.what() << "\n";
        return EXIT_BUSY;
    } catch (const std::exception& e) {
        return fail(std::string("install: ") + e.what());
    }
    return 0;
}

}  // namespace dravimol_dict
