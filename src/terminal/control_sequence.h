// Reading a control sequence (ESC [ parameters intermediates final) from the
// terminal's bytes: its parameters split at ';' and their parts at ':'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace terminal {

struct ControlSequence {
    enum class Status {
        complete,
        incomplete,  // the bytes end before the final byte
        malformed,   // a byte that has no place in a control sequence: `length` bytes are to drop
    };
    Status status = Status::incomplete;
    std::size_t length = 0;  // bytes of the whole sequence, ESC included
    char marker = 0;         // a private marker before the parameters ('?', '<', '=', '>')
    bool intermediates = false;
    char final = 0;
    // Each parameter's parts; an empty part reads 0, an empty parameter has no parts.
    std::vector<std::vector<std::uint32_t>> parameters;

    // Part `part` of parameter `index`; `otherwise` where it is absent or empty.
    std::uint32_t at(std::size_t index, std::size_t part, std::uint32_t otherwise) const;
};

// The control sequence at the start of bytes, which begin with ESC [.
ControlSequence read_control_sequence(std::string_view bytes);

}  // namespace terminal
