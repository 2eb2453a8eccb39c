// Where dravimol-dict finds the dictionaries: the folder given with --dir, or
// \dravimol on the installed drive of the drive root (the first of c: to z: that
// holds \dravimol\dravimol.ini, else c:), mapped as the emulated PC maps it.
#pragma once

#include <optional>
#include <string>

#include "commands.h"

namespace dravimol_dict {

// What a command does with the folder.
enum class FolderUse {
    read,     // reads what is there: the folder must exist
    write,    // adds to it: missing folders are made
    install,  // the install command itself: missing folders are made
};

// The host folder; nothing when it is missing and may not be made. On the first use
// of a drive root where no drive holds the settings file, a command that reads or
// writes the folder first installs the delivered files into it (saying so in one
// line), as dravimol's first start does, unless --no-install.
std::optional<std::string> dictionary_folder(const Arguments& arguments, FolderUse use);

// Prints "dravimol-dict: message" to stderr and returns the exit code 1.
int fail(const std::string& message);

}  // namespace dravimol_dict
