// Screen rows, attributes, the cursor and the editor's lines as text.
#include "rig/screen_report.h"

#include <cstdio>

#include "pc/bios_data.h"
#include "pc/code_page_437.h"
#include "rig/shown_characters.h"

namespace script_rig {
namespace {

constexpr std::string_view END_MARK = "--\n";

// The video page holds two bytes a cell, the character and then its attribute, so row r, column c
// starts at byte (r * SCREEN_COLUMNS + c) * 2; with 80 columns, row 1, column 0 is byte 160. The
// view returned points into storage, so it is good only until storage is filled again.
std::string_view row_bytes(const pc::Pc& machine, int row, std::string& storage) {
    auto page = machine.video_page();
    storage.clear();
    for (int c = 0; c < pc::SCREEN_COLUMNS; ++c)
        storage += static_cast<char>(page[static_cast<std::size_t>(row * pc::SCREEN_COLUMNS + c) * 2]);
    return storage;
}

std::string without_trailing_blanks(std::string text) {
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased and an empty line is printed.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

std::string shown_text(const pc::Pc& machine, std::string_view bytes) {
    std::string out;
    // Each byte goes through uint8_t first, so codes from 128 up are looked up as 128 to 255 and
    // not as negative chars.
    for (char c : bytes) pc::append_utf8(out, shown_character(machine, static_cast<std::uint8_t>(c)));
    return out;
}

std::string screen_report(const pc::Pc& machine) {
    std::string out, bytes;
    for (int r = 0; r < pc::SCREEN_ROWS; ++r)
        out += without_trailing_blanks(shown_text(machine, row_bytes(machine, r, bytes))) + "\n";
    return out += END_MARK;
}

std::string attrs_report(const pc::Pc& machine, int row) {
    auto page = machine.video_page();
    std::string out;
    for (int c = 0; c < pc::SCREEN_COLUMNS; ++c) {
        char hex[4];
        // The attribute is the odd byte of each cell; "%02X" gives two digits, which with the
        // terminator fit in hex.
        std::snprintf(hex, sizeof hex, "%02X", page[static_cast<std::size_t>(row * pc::SCREEN_COLUMNS + c) * 2 + 1]);
        if (c > 0) out += ' ';
        out += hex;
    }
    return out + "\n";
}

pc::bios::CursorPosition screen_cursor(const pc::Pc& machine) {
    // The byte one above the base goes first, into the row; the base byte becomes the column.
    return {machine.memory.read_byte(pc::BDA_CURSOR_POSITIONS + 1), machine.memory.read_byte(pc::BDA_CURSOR_POSITIONS)};
}

std::string cursor_report(const pc::Pc& machine) {
    auto [row, col] = screen_cursor(machine);
    return std::to_string(row) + " " + std::to_string(col) + "\n";
}

std::string app_report(const pc::Pc& machine, const Editor& editor) {
    std::string out;
    // Editor lines are screen codes too, so they pass through the same mapping as the screen rows.
    for (const std::string& line : editor.lines) out += shown_text(machine, line) + "\n";
    return out += END_MARK;
}

}  // namespace script_rig
