// The pump tests' editor: keystrokes in through INT 16h, text out into display memory.
#include "typing_app.h"

#include "pc/bios_calls.h"

namespace popup_test {

namespace {
constexpr std::uint8_t BLANK = ' ';
constexpr std::uint8_t PLAIN_ATTR = 0x07;
constexpr pc::KeyCode KEY_DEL = 0x5300, KEY_BACKSPACE = 0x0E08, KEY_RIGHT = 0x4D00, KEY_ENTER = 0x1C0D;
}  // namespace

void TypingApp::show(int row, int col, std::string_view text) {
    for (char ch : text) put(row, col++, static_cast<std::uint8_t>(ch));
}

void TypingApp::put(int row, int col, std::uint8_t ch) {
    auto page = rig_.pc.video_page();
    std::size_t at = static_cast<std::size_t>(row * pc::SCREEN_COLUMNS + col) * 2;
    page[at] = ch;
    page[at + 1] = PLAIN_ATTR;
}

void TypingApp::place_cursor(int row, int col) { pc::bios::set_cursor(rig_.pc, row, col, 0); }

int TypingApp::cursor_row() const { return pc::bios::get_cursor(rig_.pc, 0).row; }
int TypingApp::cursor_col() const { return pc::bios::get_cursor(rig_.pc, 0).col; }

void TypingApp::take_keys(int tick) {
    while (pc::bios::peek_key(rig_.pc)) {
        pc::KeyCode key = pc::bios::read_key(rig_.pc);
        log_.push_back({tick, key});
        if (editing_) apply(key);
    }
}

void TypingApp::apply(pc::KeyCode key) {
    switch (key) {
        case KEY_DEL: delete_at_cursor(); break;
        case KEY_BACKSPACE:
            if (cursor_col() > 0) {
                place_cursor(cursor_row(), cursor_col() - 1);
                delete_at_cursor();
            }
            break;
        case KEY_RIGHT: move_right(); break;
        case KEY_ENTER: place_cursor(cursor_row() + 1, 0); break;
        default: insert(static_cast<std::uint8_t>(key & 0xFF)); break;
    }
}

// The rest of the row moves one cell right; the last cell falls off.
void TypingApp::insert(std::uint8_t ch) {
    int row = cursor_row(), col = cursor_col();
    for (int c = pc::SCREEN_COLUMNS - 1; c > col; --c) put(row, c, rig_.char_at(row, c - 1));
    put(row, col, ch);
    if (col < pc::SCREEN_COLUMNS - 1) place_cursor(row, col + 1);
}

// The rest of the row moves one cell left; a blank comes in at its end.
void TypingApp::delete_at_cursor() {
    int row = cursor_row(), col = cursor_col();
    for (int c = col; c < pc::SCREEN_COLUMNS - 1; ++c) put(row, c, rig_.char_at(row, c + 1));
    put(row, pc::SCREEN_COLUMNS - 1, BLANK);
}

// To the next cell in screen order, unless the cursor stands at the end of the text.
void TypingApp::move_right() {
    int row = cursor_row(), col = cursor_col();
    if (row > end_row_ || (row == end_row_ && col >= end_col_)) return;
    if (++col == pc::SCREEN_COLUMNS) {
        col = 0;
        ++row;
    }
    place_cursor(row, col);
}

}  // namespace popup_test
