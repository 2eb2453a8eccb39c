// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the hot-key reader as dravimol.kys.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hot_key_file_fuzz {

// Writes the bytes as c:\dravimol\dravimol.kys and reads the hot keys from it as
// start-up does, the banner going to a string. A start-up failure that ends the
// program counts as a clean end. Aborts when the file stays open. Returns 0.
int run_hot_key_file(const std::uint8_t* data, std::size_t size);

}  // namespace hot_key_file_fuzz
