// The message file dravimol.msg: numbered texts in fixed records, fetched one at a
// time and shown in the pop-up window, on standard output or on the console.
#pragma once

#include <array>
#include <cstdint>

struct Program;

namespace config {

constexpr std::int32_t MESSAGE_RECORD_SIZE = 82;  // 79 text bytes, one spare byte, CR LF
constexpr std::int32_t MESSAGE_TEXT_LEN = 79;

enum MessageMode : std::int16_t {
    MSG_IN_WINDOW = 0,   // at a window row, centred on a window column, in text_attr
    MSG_TO_STDOUT = 1,   // to standard output, then newlines line breaks
    MSG_TO_CONSOLE = 2,  // straight to the screen at the cursor, no line break
};

// A message's text as show_message shows it: trimmed, zero-terminated.
using MessageText = std::array<char, MESSAGE_TEXT_LEN + 2>;  // text, zero, spare

// The text of message number (from 1), for a window text that joins it to a value of
// the moment; empty when the file cannot be read.
MessageText message_text(Program& p, std::int16_t number);

// Shows message number (from 1). row and col place it in the window (mode 0 only);
// newlines counts the line breaks after it (mode 1 only). 0 when the file was
// opened and closed, -1 when it could not be opened (then nothing is read).
std::int16_t show_message(Program& p, std::int16_t number, std::int16_t row, std::int16_t col, std::int16_t mode,
                          std::int16_t newlines);

}  // namespace config
