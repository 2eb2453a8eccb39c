// Where a screen cell lives in display memory, and writes of single cells. The
// segment is looked up at every call, so a change of display mode is always seen.
#pragma once

#include <cstdint>

#include "pc/pc.h"

namespace screen {

constexpr int ROW_BYTES = pc::SCREEN_COLUMNS * 2;

// Offset of cell (row, col) in the display segment; wraps at 64 KB like a segment offset.
inline std::uint16_t cell_offset(std::int16_t row, std::int16_t col) {
    return static_cast<std::uint16_t>(row * ROW_BYTES + col * 2);
}

// Linear address of a byte at this offset of the current display segment.
inline std::uint32_t video_address(const pc::Pc& machine, std::uint16_t offset) {
    return machine.video_segment() * 16u + offset;
}

// Stores a character and its attribute at this offset of display memory.
inline void put_cell_at(pc::Pc& machine, std::uint16_t offset, std::uint8_t ch, std::uint8_t attr) {
    machine.memory.write_byte(video_address(machine, offset), ch);
    machine.memory.write_byte(video_address(machine, static_cast<std::uint16_t>(offset + 1)), attr);
}

// Stores the character of one cell; its attribute is left alone.
inline void put_char(pc::Pc& machine, std::int16_t row, std::int16_t col, std::uint8_t ch) {
    machine.memory.write_byte(video_address(machine, cell_offset(row, col)), ch);
}

// Stores the attribute of one cell; its character is left alone.
inline void put_attr(pc::Pc& machine, std::int16_t row, std::int16_t col, std::uint8_t attr) {
    machine.memory.write_byte(video_address(machine, static_cast<std::uint16_t>(cell_offset(row, col) + 1)), attr);
}

}  // namespace screen
