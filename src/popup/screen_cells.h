// Reading the application's text screen: the character of one cell of page 0, in
// the display memory the current video mode selects.
#pragma once

#include <cstdint>

#include "pc/pc.h"
#include "screen/video_cells.h"

namespace popup {

inline std::uint8_t char_at(const pc::Pc& machine, std::int16_t row, std::int16_t col) {
    return machine.memory.read_byte(screen::video_address(machine, screen::cell_offset(row, col)));
}

}  // namespace popup
