// Drawing frames on an ANSI terminal: cursor moves, SGR colours and UTF-8 text, only
// for what changed since the last frame.
#include "terminal/terminal_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "encoding/utf8.h"
#include "pc/bios_data.h"
#include "pc/code_page_437.h"
#include "pc/pc.h"

namespace terminal {
namespace {

constexpr std::string_view HIDE_CURSOR = "\x1b[?25l";
constexpr std::string_view SHOW_CURSOR = "\x1b[?25h";
constexpr std::string_view RESET_AND_CLEAR = "\x1b[0m\x1b[2J";

void move_to(std::string& out, int row, int col) {
    out += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
}

bool on_screen(const Cursor& c, TerminalSize size) {
    return c.row >= 0 && c.row < size.rows && c.col >= 0 && c.col < size.cols;
}

// The cursor as the terminal shows it: every hidden cursor is the same.
Cursor shown(const Cursor& c, TerminalSize size) { return c.visible && on_screen(c, size) ? c : Cursor{0, 0, false}; }

// A character fit to be written to a terminal: control characters never are.
char32_t printable(char32_t ch) { return encoding::is_control_character(ch) ? U'?' : ch; }

// Characters a terminal draws two columns wide: East Asian wide and fullwidth forms
// and the emoji blocks. Asked several times for every cell of every frame.
bool is_wide(char32_t ch) {
    static constexpr std::pair<char32_t, char32_t> WIDE[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    for (const auto& [first, last] : WIDE) {
        if (ch < first) return false;  // the ranges are in order: most text stops at the first
        if (ch <= last) return true;
    }
    return false;
}

// A wide character stands in its cell and the blank one right of it; where that
// cell holds something else it cannot, and shows as '?'.
bool drawn_wide(const Frame& frame, int row, int col) {
    return is_wide(frame.at(row, col).ch) && col + 1 < frame.cols && frame.at(row, col + 1).ch == U' ';
}

// Whether the cell at col is the right half of a wide character drawn left of it.
bool right_half(const Frame& frame, int row, int col) { return col > 0 && drawn_wide(frame, row, col - 1); }

// Where the terminal's cursor is while cells are written; unknown after the last column.
// and the terminal's pen, when known.
struct Pen {
    int row = -1;
    int col = -1;
    std::optional<Style> style;
};

void write_cell(std::string& out, Pen& pen, int row, int col, const Frame& frame) {
    const Cell& cell = frame.at(row, col);
    if (pen.row != row || pen.col != col) move_to(out, row, col);
    if (pen.style != cell.style) {
        out += "\x1b[" + sgr_change(pen.style, cell.style) + 'm';
        pen.style = cell.style;
    }
    bool wide = drawn_wide(frame, row, col);
    bool shown = wide || !is_wide(cell.ch);
    pc::append_utf8(out, shown ? printable(cell.ch) : U'?');
    for (char32_t mark : cell.marks)
        if (shown && mark != 0) pc::append_utf8(out, printable(mark));
    int next = col + (wide ? 2 : 1);
    pen.row = next < frame.cols ? row : -1;
    pen.col = next;
}

// A cell is drawn again when it changed, or when the wide character over it or left
// of it came or went.
bool changed(const Frame& now, const Frame& before, int row, int col) {
    if (now.at(row, col) != before.at(row, col)) return true;
    return right_half(now, row, col) != right_half(before, row, col) ||
           drawn_wide(now, row, col) != drawn_wide(before, row, col);
}

// Whether a row is as it was: then none of its cells changed, since a wide character
// only ever covers a cell of its own row.
bool same_row(const Frame& now, const Frame& before, int row) {
    auto first = static_cast<std::ptrdiff_t>(row * now.cols);
    return std::equal(now.cells.begin() + first, now.cells.begin() + first + now.cols, before.cells.begin() + first);
}

// The part of a frame that a terminal of that size shows: its top left.
}  // namespace

Frame part_of(const Frame& frame, int top, int left, TerminalSize size) {
    Frame part(std::min(size.rows, frame.rows - top), std::min(size.cols, frame.cols - left));
    for (int row = 0; row < part.rows; ++row) std::copy_n(&frame.at(top + row, left), part.cols, &part.at(row, 0));
    return part;
}

bool fits_screen(TerminalSize size) {
    bool known = size.rows > 0 && size.cols > 0;
    return !known || (size.rows >= FRAME_ROWS && size.cols >= FRAME_COLUMNS);
}

std::string too_small_message(std::string_view program, TerminalSize size) {
    auto dimensions = [](int cols, int rows) { return std::to_string(cols) + " x " + std::to_string(rows); };
    return "\x1b[0m\x1b[2J\x1b[H" + std::string(program) + " needs a terminal of at least " +
           dimensions(FRAME_COLUMNS, FRAME_ROWS) + ".\r\nThis one is " + dimensions(size.cols, size.rows) +
           ": please make it larger.";
}

std::string TerminalScreen::draw(const Frame& frame, const Cursor& cursor, TerminalSize size) {
    if (fits_screen(size)) {
        message_for_.reset();
        bool known = size.rows > 0 && size.cols > 0;
        if (known && (frame.rows > size.rows || frame.cols > size.cols))
            return draw(part_of(frame, 0, 0, size), cursor);
        return draw(frame, cursor);
    }
    known_ = false;
    if (message_for_ == size) return {};
    message_for_ = size;
    return too_small_message(program_, size);
}

std::string TerminalScreen::draw(const Frame& frame, const Cursor& cursor) {
    bool everything = !known_ || frame.size() != last_.size();
    std::string cells;
    Pen pen;
    pen.style = everything ? std::optional<Style>(Style{}) : pen_;  // a full redraw resets the pen first
    for (int row = 0; row < frame.rows; ++row) {
        if (!everything && same_row(frame, last_, row)) continue;
        for (int col = 0; col < frame.cols; ++col) {
            if (right_half(frame, row, col)) {
                // Covered by the wide character, drawn with it when either half changed.
                if (!everything && changed(frame, last_, row, col) && !(pen.row == row && pen.col == col + 1))
                    write_cell(cells, pen, row, col - 1, frame);
                continue;
            }
            if (everything || changed(frame, last_, row, col)) write_cell(cells, pen, row, col, frame);
        }
    }

    std::string out;
    if (!cells.empty()) {
        out = HIDE_CURSOR;  // no cursor flickering across the picture while it changes
        if (everything) out += RESET_AND_CLEAR;
        out += cells;
    }
    Cursor now = shown(cursor, frame.size());
    if (!cells.empty() || now != shown(last_cursor_, last_.size())) {
        if (now.visible) {
            move_to(out, now.row, now.col);
            out += SHOW_CURSOR;
        } else if (cells.empty()) {
            out += HIDE_CURSOR;
        }
    }
    last_ = frame;
    last_cursor_ = cursor;
    pen_ = pen.style;
    known_ = true;
    return out;
}

Frame frame_from_video(const pc::Pc& machine) {
    Frame frame;
    auto page = machine.video_page();
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        char32_t ch = machine.characters.character(page[2 * i]);
        frame.cells[i] = {ch == pc::UNKNOWN_GLYPH ? U'?' : ch, page[2 * i + 1]};
    }
    return frame;
}

Cursor cursor_from_video(const pc::Pc& machine) {
    int col = machine.memory.read_byte(pc::BDA_CURSOR_POSITIONS);
    int row = machine.memory.read_byte(pc::BDA_CURSOR_POSITIONS + 1);
    return {row, col, on_screen({row, col, true}, {FRAME_ROWS, FRAME_COLUMNS})};
}

}  // namespace terminal
