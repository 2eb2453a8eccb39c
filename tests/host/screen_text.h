// Reading a frame of the child's screen as text, for readable assertions.
#pragma once

#include <string>

#include "pc/code_page_437.h"
#include "terminal/terminal_screen.h"

namespace test_support {

// The characters of a row as UTF-8, without the blanks at its end.
inline std::string row_text(const terminal::Frame& frame, int row) {
    std::string text;
    for (int col = 0; col < frame.cols; ++col) pc::append_utf8(text, frame.at(row, col).ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace test_support
