// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the font loader as a character file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace character_file_fuzz {

// Writes the bytes after the first as a character file, sets the character height the
// first byte chooses (modulo 4: 16, 14, 8, or 10, at which nothing may load), loads the
// file with load_font, asks every code's character, and restores the ROM font.
// Aborts when a load touches a code outside the two runs of the file, leaves a file
// open, or a restore leaves anything but the ROM font. Returns 0.
int run_character_file(const std::uint8_t* data, std::size_t size);

}  // namespace character_file_fuzz
