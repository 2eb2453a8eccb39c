// Where dravimol-dict finds the dictionaries: the folder given with --dir, or
// \dravimol on the installed drive of the drive root (the first of c: to z: that
// holds \dravimol\dravimol.ini, else c:), mapped as the emulated PC maps it.
#pragma once

#include <optional>
#include <string>

#include "commands.h"

namespace dravimol_dict {

// The host folder; with create, missing folders are made. Nothing when the drive
// root holds no such folder and create is off.
std::optional<std::string> dictionary_folder(const Arguments& arguments, bool create);

// Prints "dravimol-dict: message" to stderr and returns the exit code 1.
int fail(const std::string& message);

}  // namespace dravimol_dict
