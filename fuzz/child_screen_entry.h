// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the terminal host's picture of its shell, as a program's output.
#pragma once

#include <cstddef>
#include <cstdint>

namespace child_screen_fuzz {

// The bytes as a program's output, in pieces cut where its first byte says, through
// the child's screen, into display memory and out to the terminal's drawing, as the
// host takes them. Returns 0.
int run_child_screen(const std::uint8_t* data, std::size_t size);

}  // namespace child_screen_fuzz
