// A screen filled with one character and attribute that no program text uses, so an
// entry can tell every cell that was written from every cell that was not.
#pragma once

#include <cstdint>

#include "pc/pc.h"

namespace fuzz_support {

constexpr std::uint8_t MARK_CHAR = 0xB1;
constexpr std::uint8_t MARK_ATTR = 0x5A;

inline void mark_screen(pc::Pc& machine) {
    auto cells = machine.video_page();
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = MARK_CHAR;
        cells[i + 1] = MARK_ATTR;
    }
}

}  // namespace fuzz_support
