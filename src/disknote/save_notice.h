// Writing the notice text, escapes and CR LF included, to a file named by the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "disknote/disknote_state.h"

namespace disknote {

// The drive that the typed file names are on: the program mounts the current
// directory as this drive.
constexpr char FILE_DRIVE = 'c';

// The DOS path of a typed file name: a path below the drive's folder. Nothing for a
// name that would leave it (an absolute path, a drive letter); ".." is refused by
// the drive itself.
std::optional<std::string> dos_path_of(std::string_view name);

// Asks for a file name under the banner and writes the text to that file; a name of
// fewer than 2 characters, or a file that can be neither created nor opened, writes
// nothing and says nothing.
void save_notice(Disknote& d);

}  // namespace disknote
