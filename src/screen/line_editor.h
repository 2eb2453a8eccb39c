// The line editor: one fixed-width field edited in place on the screen.
#pragma once

#include <cstdint>

struct Program;

namespace screen {

// Results of edit_line by the key that ended it.
constexpr std::int16_t EDIT_ESC = -1;
constexpr std::int16_t EDIT_ENTER = 0;
constexpr std::int16_t EDIT_F1 = -2;
constexpr std::int16_t EDIT_F2 = -3;
constexpr std::int16_t EDIT_LEFT = 1;
constexpr std::int16_t EDIT_RIGHT = 2;
constexpr std::int16_t EDIT_UP = 3;
constexpr std::int16_t EDIT_DOWN = 4;

// Edits buffer (at least width + 1 bytes) in the field at (row, column) of width cells.
std::int16_t edit_line(Program& p, char* buffer, std::int16_t attr, std::int16_t row, std::int16_t column,
                       std::int16_t width);

}  // namespace screen
