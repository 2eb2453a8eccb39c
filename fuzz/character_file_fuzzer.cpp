// libFuzzer target: arbitrary bytes as a character file.
#include <cstddef>
#include <cstdint>

#include "character_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return character_file_fuzz::run_character_file(data, size);
}
