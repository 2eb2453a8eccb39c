// Copying the delivered files into an install folder without destroying the user's
// own: the settings (dravimol.ini), the hot keys (dravimol.kys) and dictionaries
// (NAME.ndx/.sfx/.rec/.sbs, which grow as the user edits them) are kept when any of
// them exists, unless forced; the program's other files are brought up to date.
#pragma once

#include <string>
#include <vector>

namespace dravimol_dict {

struct InstallResult {
    std::vector<std::string> copied;
    std::vector<std::string> kept;  // the user's files left as they were
};

// A dictionary's four files are replaced as one set under its exclusive lock, as
// import replaces them. Throws std::runtime_error when a file cannot be copied or
// a target is read-only (before anything is changed), dict_import::LockBusy when
// another program keeps a dictionary's lock.
InstallResult install_files(const std::string& from, const std::string& to, bool force);

}  // namespace dravimol_dict
