// State of the configuration: install drive, file set, settings, active dictionary.
#pragma once

#include <cstdint>

namespace config {

struct Config {};

}  // namespace config
