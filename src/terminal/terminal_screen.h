// The picture on the real terminal: a frame of cells, each a Unicode character with
// its style and the PC attribute byte the emulated PC reads for it, and the cursor;
// and the bytes that bring the terminal from the frame drawn last to a new one. The
// PC's own screen is a frame of 80 x 25 (frame_from_video builds it from display
// memory); a shell's screen has the terminal's size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/cell_style.h"

namespace pc {
class Pc;
}

namespace terminal {

constexpr int FRAME_ROWS = 25;
constexpr int FRAME_COLUMNS = 80;

// Combining marks a cell keeps after its character, when they compose with nothing.
constexpr std::size_t MOST_MARKS = 2;

struct Cell {
    char32_t ch = U' ';
    // Drawn after ch (a stress mark over а); the PC reads ch alone. Unused ones are 0.
    std::array<char32_t, MOST_MARKS> marks{};
    std::uint8_t attr = 0x07;      // PC attribute: foreground in bits 0-3, background 4-6, bit 7 see pc_style
    Style style = pc_style(0x07);  // how the terminal shows it

    constexpr Cell() = default;
    // A cell of the PC, shown in the colours of its attribute.
    constexpr Cell(char32_t character, std::uint8_t pc_attr) : ch(character), attr(pc_attr), style(pc_style(pc_attr)) {}
    constexpr Cell(char32_t character, std::uint8_t pc_attr, Style shown)
        : ch(character), attr(pc_attr), style(shown) {}
    bool operator==(const Cell&) const = default;
};

struct Cursor {
    int row = 0;
    int col = 0;
    bool visible = true;  // also hidden whenever row and col lie outside the frame
    bool operator==(const Cursor&) const = default;
};

struct TerminalSize {
    int rows = 0;
    int cols = 0;  // 0 and 0: not known (no terminal)
    bool operator==(const TerminalSize&) const = default;
};

// Rows top to bottom, each its columns left to right; 80 x 25 unless made otherwise.
struct Frame {
    int rows = FRAME_ROWS;
    int cols = FRAME_COLUMNS;
    std::vector<Cell> cells = std::vector<Cell>(FRAME_ROWS * FRAME_COLUMNS);

    Frame() = default;
    Frame(int row_count, int col_count, Cell blank = {})
        : rows(row_count), cols(col_count), cells(static_cast<std::size_t>(row_count * col_count), blank) {}
    Cell& at(int row, int col) { return cells[static_cast<std::size_t>(row * cols + col)]; }
    const Cell& at(int row, int col) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
    TerminalSize size() const { return {rows, cols}; }
    bool operator==(const Frame&) const = default;
};

// The part of a frame from row top and column left, as much of `size` as it holds.
Frame part_of(const Frame& frame, int top, int left, TerminalSize size);

bool fits_screen(TerminalSize size);  // true also when the size is not known
// The picture drawn instead of the screen on a terminal smaller than 80 x 25.
std::string too_small_message(std::string_view program, TerminalSize size);

class TerminalScreen {
public:
    // program: the name the message on a terminal that is too small gives.
    explicit TerminalScreen(std::string program = "dravimol") : program_(std::move(program)) {}

    // The bytes that turn the terminal's picture from the last frame drawn into this
    // one: only the cells that changed, then the cursor. Empty when nothing changed.
    // The first draw, the first after redraw_all() and the first of a frame of
    // another size clear the terminal and write every cell.
    std::string draw(const Frame& frame, const Cursor& cursor);

    // As draw on a terminal of that size (a frame is drawn at the top left; what lies
    // beyond the terminal's edges is left out); on one smaller than 80 x 25 the
    // message instead, once for each size, and the frame is drawn whole once the
    // terminal is large enough again.
    std::string draw(const Frame& frame, const Cursor& cursor, TerminalSize size);

    // The terminal's picture is unknown (it was resized, or something else wrote to
    // it): the next draw writes everything.
    void redraw_all() { known_ = false; }

private:
    std::string program_;
    std::optional<TerminalSize> message_for_;  // the size the message was drawn for
    Frame last_{};
    Cursor last_cursor_{};
    std::optional<Style> pen_;  // the terminal's pen after the last draw
    bool known_ = false;
};

// The frame that video page 0 shows now: every code as the Unicode character whose
// glyph the character generator holds for it; a glyph that matches no known
// character shows as U+FFFD, the replacement character.
Frame frame_from_video(const pc::Pc& machine);

// The BIOS cursor of page 0, hidden when parked outside the 80 x 25 screen.
Cursor cursor_from_video(const pc::Pc& machine);

}  // namespace terminal
