// State of the dictionary store.
#pragma once

#include <cstdint>

namespace dictionary {

struct Store {};

}  // namespace dictionary
