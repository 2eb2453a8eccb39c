// The editor's keys: the text changes and cursor moves each keystroke makes.
#include "rig/editor.h"

#include <algorithm>
#include <array>

namespace script_rig {
namespace {

using Action = void (*)(Editor&);

std::string& current_line(Editor& e) { return e.lines[static_cast<std::size_t>(e.row)]; }
int line_length(const Editor& e, int row) { return static_cast<int>(e.lines[static_cast<std::size_t>(row)].size()); }
bool on_last_line(const Editor& e) { return e.row + 1 == static_cast<int>(e.lines.size()); }

void insert_char(Editor& e, char ch) {
    current_line(e).insert(static_cast<std::size_t>(e.col), 1, ch);
    ++e.col;
}

void split_line(Editor& e) {
    std::string& line = current_line(e);
    std::string rest = line.substr(static_cast<std::size_t>(e.col));
    line.erase(static_cast<std::size_t>(e.col));
    e.lines.insert(e.lines.begin() + e.row + 1, std::move(rest));
    ++e.row;
    e.col = 0;
}

// Appends the next line to the cursor's line; the cursor stays where it is.
void join_next_line(Editor& e) {
    current_line(e) += e.lines[static_cast<std::size_t>(e.row + 1)];
    e.lines.erase(e.lines.begin() + e.row + 1);
}

void move_left(Editor& e) {
    if (e.col > 0) {
        --e.col;
    } else if (e.row > 0) {
        --e.row;
        e.col = line_length(e, e.row);
    }
}

// At the end of the last line the cursor stays: there is no text beyond it.
void move_right(Editor& e) {
    if (e.col < line_length(e, e.row)) {
        ++e.col;
    } else if (!on_last_line(e)) {
        ++e.row;
        e.col = 0;
    }
}

void delete_right(Editor& e) {
    if (e.col < line_length(e, e.row)) current_line(e).erase(static_cast<std::size_t>(e.col), 1);
    else if (!on_last_line(e)) join_next_line(e);
}

void delete_left(Editor& e) {
    if (e.col == 0 && e.row == 0) return;
    move_left(e);
    delete_right(e);
}

void move_to_row(Editor& e, int row) {
    e.row = row;
    e.col = std::min(e.col, line_length(e, row));
}

void move_up(Editor& e) {
    if (e.row > 0) move_to_row(e, e.row - 1);
}

void move_down(Editor& e) {
    if (!on_last_line(e)) move_to_row(e, e.row + 1);
}

void move_home(Editor& e) { e.col = 0; }
void move_end(Editor& e) { e.col = line_length(e, e.row); }

struct EditingKey {
    pc::KeyCode key;
    Action action;
};

constexpr std::array<EditingKey, 9> EDITING_KEYS = {{
    //  KeyCode  action
    {0x1C0D, split_line},    // Enter
    {0x0E08, delete_left},   // Backspace
    {0x5300, delete_right},  // Del
    {0x4B00, move_left},     // Left
    {0x4D00, move_right},    // Right
    {0x4700, move_home},     // Home
    {0x4F00, move_end},      // End
    {0x4800, move_up},       // Up
    {0x5000, move_down},     // Down
}};
static_assert(EDITING_KEYS.size() == 9);

// Control codes and the Ctrl+Backspace code 7Fh edit nothing.
bool is_printable(std::uint8_t ch) { return ch >= 0x20 && ch != 0x7F; }

}  // namespace

void apply_key(Editor& editor, pc::KeyCode key) {
    for (const EditingKey& k : EDITING_KEYS) {
        if (k.key == key) {
            k.action(editor);
            return;
        }
    }
    auto ch = static_cast<std::uint8_t>(key & 0xFF);
    if (is_printable(ch)) insert_char(editor, static_cast<char>(ch));
}

}  // namespace script_rig
