// libFuzzer target: arbitrary bytes as the files of a dictionary.
#include <cstddef>
#include <cstdint>

#include "dictionary_files_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return dictionary_fuzz::run_dictionary_files(data, size);
}
