// State of the screen toolkit: the window attributes and the one screen save area.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

constexpr int SCREEN_BYTES = 4000;  // 80 x 25 cells of character and attribute

struct Screen {
    std::int16_t text_attr = 0x1F;  // window text
    std::int16_t bar_attr = 0x4F;   // highlight
    std::array<std::uint8_t, SCREEN_BYTES> screen_save_area{};
};

}  // namespace screen
