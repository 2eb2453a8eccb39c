// DOS console input and output: the "$"-terminated text of INT 21h function 09h and
// the buffered line input of function 0Ah. Standard input and output are the
// console here: the text goes to the display at the cursor, the keys come from
// INT 16h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pc/pc.h"

namespace pc::dos {

// Makes standard output (handle 1) the console, as DOS has it: text goes to the
// display at the cursor, a line end as CR LF.
void stdout_to_console(Pc& pc);

// INT 21h function 09h: writes text up to its first "$" (all of it without one)
// through the console output.
void print_string(Pc& pc, std::string_view text);

// INT 21h function 0Ah. record[0] is the room for the line including its CR; the
// call stores the count typed in record[1] and the characters from record[2], then
// the CR, which the count leaves out. Typed characters are echoed at the cursor;
// Backspace takes the last one back, Esc starts the line afresh on the next row
// (after a "\"), a character beyond the room beeps, Enter ends the line. Keys that
// give no character or another control character are ignored.
void buffered_input(Pc& pc, std::span<std::uint8_t> record);

}  // namespace pc::dos
