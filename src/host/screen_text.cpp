// The screen's text for the terminal's own screen.
#include "host/screen_text.h"

#include "pc/code_page_437.h"
#include "terminal/terminal_screen.h"

namespace host {

std::string screen_text(const pc::Pc& machine) {
    terminal::Frame frame = terminal::frame_from_video(machine);
    terminal::Cursor cursor = terminal::cursor_from_video(machine);
    int last_row = cursor.col == 0 ? cursor.row - 1 : cursor.row;
    if (last_row >= terminal::FRAME_ROWS) last_row = terminal::FRAME_ROWS - 1;
    std::string text;
    for (int row = 0; row <= last_row; ++row) {
        std::u32string line;
        for (int col = 0; col < terminal::FRAME_COLUMNS; ++col) line += frame.at(row, col).ch;
        // The cursor's own row ends where the cursor stands: no line break was written there.
        std::size_t kept = row == cursor.row ? static_cast<std::size_t>(cursor.col) : 0;
        while (line.size() > kept && line.back() == U' ') line.pop_back();
        for (char32_t ch : line) pc::append_utf8(text, ch);
        if (row != cursor.row) text += '\n';
    }
    return text;
}

std::string crlf_lines(std::string_view lines) {
    std::string out;
    for (char c : lines) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace host
