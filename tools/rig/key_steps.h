// The events a script key or a typed text becomes: the make and break codes of the
// PC keyboard, in the order a person's fingers send them.
#pragma once

#include <string_view>
#include <vector>

#include "pc/key_steps.h"

namespace script_rig {

using pc::Step;

// A key by name ("Enter", "Alt+F1", "a", "é"); modifiers alone ("LShift+Ctrl") are held
// for one timer tick, then let go. Throws std::invalid_argument for an unknown name.
std::vector<Step> key_steps(std::string_view name);

// A key for each character of UTF-8 text, in code page 437. Throws
// std::invalid_argument for malformed UTF-8 or a character outside the code page.
std::vector<Step> type_steps(std::string_view text);

}  // namespace script_rig
