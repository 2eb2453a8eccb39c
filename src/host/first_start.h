// The first start of dravimol on a drive root where no drive holds the settings
// file: the delivered files of this installation go into c:\dravimol there.
#pragma once

#include <string>

namespace host {

// Copies the delivered files into c:\dravimol of root through the dravimol-dict
// beside this program, which never replaces a user's own files, and says where in
// one line. Nothing happens when a drive holds the settings file, or without
// delivered files or dravimol-dict beside the program: start-up then reports the
// missing settings file.
void install_on_first_start(const std::string& root);

}  // namespace host
