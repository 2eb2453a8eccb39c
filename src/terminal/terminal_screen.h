// The picture on the real terminal: a frame of 80 x 25 cells, each a Unicode
// character and a PC attribute byte, and the cursor; and the bytes that bring the
// terminal from the frame drawn last to a new one. Knows nothing of the emulated PC
// except frame_from_video, which builds a frame from its display memory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pc {
class Pc;
}

namespace terminal {

constexpr int FRAME_ROWS = 25;
constexpr int FRAME_COLUMNS = 80;

struct Cell {
    char32_t ch = U' ';
    std::uint8_t attr = 0x07;  // PC attribute: foreground in bits 0-3, background 4-6, bit 7 see below
    bool operator==(const Cell&) const = default;
};

struct Cursor {
    int row = 0;
    int col = 0;
    bool visible = true;  // also hidden whenever row and col lie outside the frame
    bool operator==(const Cursor&) const = default;
};

struct Frame {
    std::array<Cell, FRAME_ROWS * FRAME_COLUMNS> cells{};
    Cell& at(int row, int col) { return cells[static_cast<std::size_t>(row * FRAME_COLUMNS + col)]; }
    const Cell& at(int row, int col) const { return cells[static_cast<std::size_t>(row * FRAME_COLUMNS + col)]; }
    bool operator==(const Frame&) const = default;
};

struct TerminalSize {
    int rows = 0;
    int cols = 0;  // 0 and 0: not known (no terminal)
    bool operator==(const TerminalSize&) const = default;
};

bool fits_screen(TerminalSize size);  // true also when the size is not known
// The picture drawn instead of the screen on a terminal smaller than 80 x 25.
std::string too_small_message(std::string_view program, TerminalSize size);

// The SGR parameters that show a PC attribute: the 16 foreground colours, and the 8
// background colours, or with bit 7 (blink) set the 8 bright ones, as a VGA shows
// them with blinking switched off. Terminals seldom blink, and this way no colour of
// an attribute is lost. Example: 1Fh gives "97;44".
std::string sgr_colours(std::uint8_t attr);

class TerminalScreen {
public:
    // program: the name the message on a terminal that is too small gives.
    explicit TerminalScreen(std::string program = "dravimol") : program_(std::move(program)) {}

    // The bytes that turn the terminal's picture from the last frame drawn into this
    // one: only the cells that changed, then the cursor. Empty when nothing changed.
    // The first draw, and the first after redraw_all(), clears the terminal and
    // writes every cell.
    std::string draw(const Frame& frame, const Cursor& cursor);

    // As draw on a terminal of that size (the top left of a larger one); on one
    // smaller than 80 x 25 the message instead, once for each size, and the frame
    // is drawn whole once the terminal is large enough again.
    std::string draw(const Frame& frame, const Cursor& cursor, TerminalSize size);

    // The terminal's picture is unknown (it was resized, or something else wrote to
    // it): the next draw writes everything.
    void redraw_all() { known_ = false; }

private:
    std::string program_;
    std::optional<TerminalSize> message_for_;  // the size the message was drawn for
    Frame last_{};
    Cursor last_cursor_{};
    bool known_ = false;
};

// The frame that video page 0 shows now: every code as the Unicode character whose
// glyph the character generator holds for it; a glyph that matches no known
// character shows as U+FFFD, the replacement character.
Frame frame_from_video(const pc::Pc& machine);

// The BIOS cursor of page 0, hidden when parked outside the 80 x 25 screen.
Cursor cursor_from_video(const pc::Pc& machine);

}  // namespace terminal
