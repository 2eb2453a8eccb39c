// Reading a frame of the child's screen as text, for readable assertions.
#pragma once

#include <string>

#include "host/terminal_screen.h"
#include "pc/code_page_437.h"

namespace test_support {

// The characters of a row as UTF-8, without the blanks at its end.
inline std::string row_text(const host::Frame& frame, int row) {
    std::string text;
    for (int col = 0; col < host::FRAME_COLUMNS; ++col) pc::append_utf8(text, frame.at(row, col).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace test_support
