// The line editor: a fixed-width field typed into in place, straight into display
// memory, with the text kept in the caller's buffer. Returns on the first key that
// the caller has to handle.
#include <array>

#include "keyboard/keyboard_state.h"
#include "program/machine.h"
#include "screen/line_editor.h"
#include "screen/text_screen.h"
#include "screen/video_cells.h"

namespace screen {

namespace {

constexpr KeyCode KEY_BACKSPACE = 0x0E08;
constexpr KeyCode KEY_F8 = 0x4200;
constexpr char BLANK = ' ';

// The keys that end an edit, and the result each gives.
struct EndingKey {
    KeyCode key;
    std::int16_t result;
};

constexpr std::array<EndingKey, 8> ENDING_KEYS = {{
    //  KeyCode  result
    {0x011B, EDIT_ESC},    // Esc
    {0x1C0D, EDIT_ENTER},  // Enter
    {0x3B00, EDIT_F1},     // F1
    {0x3C00, EDIT_F2},     // F2
    {0x4B00, EDIT_LEFT},   // Left
    {0x4D00, EDIT_RIGHT},  // Right
    {0x4800, EDIT_UP},     // Up
    {0x5000, EDIT_DOWN},   // Down
}};
static_assert(ENDING_KEYS.size() == 8);

const EndingKey* ending_key(KeyCode key) {
    for (const auto& e : ENDING_KEYS)
        if (e.key == key) return &e;
    return nullptr;
}

// One edit in progress: the field on the screen and the caller's buffer.
struct Field {
    Program& p;
    char* buffer;
    std::uint8_t attr;
    std::int16_t row, first_col, width;
    std::int16_t cursor_col;  // from first_col to first_col + width
    bool first_keystroke = true;

    int position() const { return cursor_col - first_col; }
    bool full() const { return cursor_col >= first_col + width; }

    void put(std::int16_t col, char ch) {
        put_cell_at(machine_of(p), cell_offset(row, col), static_cast<std::uint8_t>(ch), attr);
    }
    void move_cursor(int by) {
        cursor_col = static_cast<std::int16_t>(cursor_col + by);
        set_cursor(p, row, cursor_col, 0);
    }

    void type(char ch) {
        if (full() || ch == '\0') return;
        put(cursor_col, ch);
        buffer[position()] = ch;
        move_cursor(1);
        if (first_keystroke) clear_rest();
    }

    // After the first character typed: the field's other cells and bytes become blanks.
    void clear_rest() {
        for (int i = 1; i < width; ++i) {
            buffer[i] = BLANK;
            put(static_cast<std::int16_t>(first_col + i), BLANK);
        }
        buffer[width] = '\0';
        first_keystroke = false;
    }

    void backspace() {
        if (cursor_col <= first_col) return;
        move_cursor(-1);
        put(cursor_col, BLANK);
        buffer[position()] = BLANK;
    }
};

}  // namespace

// Edits buffer in the field at (row, column), width cells in attr, until a key in
// ENDING_KEYS arrives; returns that key's result.
std::int16_t edit_line(Program& p, char* buffer, std::int16_t attr, std::int16_t row, std::int16_t column,
                       std::int16_t width) {
    Field field{p, buffer, static_cast<std::uint8_t>(attr), row, column, width, column};
    set_cursor(p, row, column, 0);
    while (true) {
        KeyCode key = read_key(p);
        if (const EndingKey* e = ending_key(key)) return e->result;
        if (key == KEY_F8)
            keyboard::keyboard_of(p).russian_keyboard = keyboard::keyboard_of(p).russian_keyboard == 0 ? 1 : 0;
        else if (key == KEY_BACKSPACE) field.backspace();
        else field.type(static_cast<char>(key & 0xFF));
    }
}

}  // namespace screen
