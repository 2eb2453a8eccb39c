// State of the screen toolkit.
#pragma once

#include <cstdint>

namespace screen {

struct Screen {};

}  // namespace screen
