// Counts the read(2) calls the process makes on files whose name ends in a given
// extension; the benchmark links with -Wl,--wrap=read so every read passes here.
#pragma once

#include <cstdint>
#include <string_view>

namespace bench {

// Reads made so far on files named *.extension (for example "ndx").
std::uint64_t reads_on(std::string_view extension);

}  // namespace bench
