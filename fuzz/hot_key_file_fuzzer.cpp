// libFuzzer target: arbitrary bytes as the hot-key file.
#include <cstddef>
#include <cstdint>

#include "hot_key_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return hot_key_file_fuzz::run_hot_key_file(data, size);
}
