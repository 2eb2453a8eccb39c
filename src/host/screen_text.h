// The emulated screen as plain text: what a program wrote to its console, from the
// top row to the line the cursor stands on, as a terminal would show it afterwards.
#pragma once

#include <string>
#include <string_view>

namespace pc {
class Pc;
}

namespace host {

// Rows 0 up to the cursor's row (up to the row before it when the cursor stands at
// its start), as UTF-8, each without its trailing blanks and ended by a line feed;
// the cursor's row, when it is there, keeps its blanks up to the cursor and no line
// feed, as a text written without a line break (message 58) leaves the terminal.
std::string screen_text(const pc::Pc& machine);

// The same lines with CR LF, as a terminal is fed them.
std::string crlf_lines(std::string_view lines);

}  // namespace host
