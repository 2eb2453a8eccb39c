// State of the pop-up translator: where the window lies on the screen.
#pragma once

#include <cstdint>

namespace popup {

struct Popup {
    // Top-left corner of the pop-up window; window coordinates are relative to it.
    std::int16_t win_row = 0;
    std::int16_t win_col = 0;
};

}  // namespace popup
