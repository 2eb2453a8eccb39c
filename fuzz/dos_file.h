// The fuzzed bytes put on the emulated PC's drive as the file an entry reads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pc/pc.h"

namespace fuzz_support {

// Creates (or empties) the file at the DOS path and writes the bytes into it; false
// when the file cannot be made.
inline bool write_dos_file(pc::Pc& machine, const char* path, const std::uint8_t* data, std::size_t size) {
    pc::FileHandle file = machine.dos().create(path);
    if (file == pc::INVALID_HANDLE) return false;
    machine.dos().write(file, data, static_cast<std::int32_t>(size));
    machine.dos().close(file);
    return true;
}

}  // namespace fuzz_support
