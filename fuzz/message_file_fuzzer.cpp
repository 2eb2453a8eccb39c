// libFuzzer target: arbitrary bytes as the message file.
#include <cstddef>
#include <cstdint>

#include "message_file_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return message_file_fuzz::run_message_file(data, size);
}
