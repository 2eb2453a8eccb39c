// Where this installation lies on the host: the running program's own file, and the
// folder of delivered files that a first start copies to the drive root. An
// installed tree holds it in share/dravimol beside bin/, a build folder in
// dist/dravimol (a test build inside the user build finds the user build's).
#pragma once

#include <optional>
#include <string>

namespace pc {

// The running program's file, links resolved; empty when the system does not say.
std::string running_program();

// The folder of delivered files for the program at program_path: ../share/dravimol,
// else dist/dravimol beside it, else ../dist/dravimol; nothing when none holds the
// settings file.
std::optional<std::string> delivered_folder(const std::string& program_path);

}  // namespace pc
