// libFuzzer target: arbitrary bytes as a help or grammar file.
#include <cstddef>
#include <cstdint>

#include "help_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return help_file_fuzz::run_help_file(data, size);
}
