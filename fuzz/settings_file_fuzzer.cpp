// libFuzzer target: arbitrary bytes as the settings file.
#include <cstddef>
#include <cstdint>

#include "settings_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return settings_file_fuzz::run_settings_file(data, size);
}
