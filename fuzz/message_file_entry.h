// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the message reader as dravimol.msg.
#pragma once

#include <cstddef>
#include <cstdint>

namespace message_file_fuzz {

// Writes the bytes as c:\dravimol\dravimol.msg and shows a few messages from it, the
// first and last records, records past the end and numbers no record has, in the
// window, on standard output and on the console. Aborts when the text on standard
// output or in the window differs from the record's bytes trimmed, a window message
// writes outside its row, the result is not 0, or the file stays open. Returns 0.
int run_message_file(const std::uint8_t* data, std::size_t size);

}  // namespace message_file_fuzz
