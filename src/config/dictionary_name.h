// The rule for the name of a dictionary that a person makes: the name is the base
// of its file names and an entry of the settings file's dictionary list.
#pragma once

#include <string_view>

namespace config {

// 1 to 8 characters, each an ASCII letter or digit.
bool valid_dictionary_name(std::string_view name);

}  // namespace config
