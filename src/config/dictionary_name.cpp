// The dictionary name rule.
#include "config/dictionary_name.h"

#include "config/settings_file.h"

namespace config {

// Empty or over-long names fail first; then "eng-spa" fails at '-', and any byte outside the ASCII
// letters and digits fails.
bool valid_dictionary_name(std::string_view name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(NAME_FIELD_WIDTH)) return false;
    for (char c : name) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) return false;
    }
    return true;
}

}  // namespace config
