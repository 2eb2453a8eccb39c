// libFuzzer target: arbitrary bytes as the hosted shell's output.
#include <cstddef>
#include <cstdint>

#include "child_screen_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return child_screen_fuzz::run_child_screen(data, size);
}
