// Recognising the hot keys in the keyboard and timer interrupts.
#pragma once

#include <cstdint>

struct Program;

namespace resident {

// Checks a scan code (0 from the timer: the shift state alone) against the hot keys
// and sets the request flags; non-zero when the keyboard event is to be consumed.
std::uint16_t match_hot_key(Program& p, std::uint8_t scan_code);

}  // namespace resident
