// The dictionary list of the install folder's settings file, seen from the tool: a
// dictionary imported there joins the list, as one made on the setup screen does,
// so that a person can step to it.
#pragma once

#include <optional>
#include <string>

#include "config/settings_file.h"

namespace dravimol_dict {

// Appends name to the list of folder's dravimol.ini; nothing when the folder holds
// no settings file.
std::optional<config::NameAppend> list_dictionary(const std::string& folder, const std::string& name);

}  // namespace dravimol_dict
