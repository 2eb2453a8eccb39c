// Conversion between the r character set (code page 866, used on screen and keyboard
// when the Russian dictionary runs with character set 2) and the stored character
// set that the dictionary files always hold.
#pragma once

#include <cstdint>

namespace encoding {

std::uint8_t r_set_to_stored(std::uint8_t byte);
std::uint8_t stored_to_r_set(std::uint8_t byte);

}  // namespace encoding
