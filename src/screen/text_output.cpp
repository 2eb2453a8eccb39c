// Text, frames and attributes written straight into display memory, cell by cell;
// rectangles cleared through the BIOS scroll function.
#include <array>

#include "pc/bios_calls.h"
#include "program/machine.h"
#include "screen/text_screen.h"
#include "screen/video_cells.h"

namespace screen {

namespace {

// The six characters of a frame style, in code page 437.
struct FrameStyle {
    std::uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

constexpr std::array<FrameStyle, 4> FRAME_STYLES = {{
    //  top left  top right  bottom left  bottom right  horizontal  vertical
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},  // BOX_SINGLE             ┌ ┐ └ ┘ ─ │
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},  // BOX_DOUBLE             ╔ ╗ ╚ ╝ ═ ║
    {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3},  // BOX_DOUBLE_HORIZONTAL  ╒ ╕ ╘ ╛ ═ │
    {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA},  // BOX_DOUBLE_VERTICAL    ╓ ╖ ╙ ╜ ─ ║
}};
static_assert(FRAME_STYLES.size() == 4);

constexpr std::uint8_t CLEAR_ATTR = 0x07;  // light grey on black

// One edge row of a frame: a corner, the horizontal character between, a corner.
void draw_edge(pc::Pc& machine, std::int16_t row, std::int16_t left, std::int16_t right, std::uint8_t first,
               std::uint8_t line, std::uint8_t last) {
    put_char(machine, row, left, first);
    for (int col = left + 1; col <= right - 1; ++col) put_char(machine, row, static_cast<std::int16_t>(col), line);
    put_char(machine, row, right, last);
}

}  // namespace

// Writes the text's characters from (row, col) onwards, with no clipping.
void put_text(Program& p, const char* text, std::int16_t attr, std::int16_t row, std::int16_t col) {
    std::uint16_t offset = cell_offset(row, col);
    for (; *text != '\0'; ++text, offset = static_cast<std::uint16_t>(offset + 2))
        put_cell_at(machine_of(p), offset, static_cast<std::uint8_t>(*text), static_cast<std::uint8_t>(attr));
}

// Draws a frame's edges; the cells inside and every attribute stay as they are.
void draw_box(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::int16_t style) {
    if (style < 0 || style >= static_cast<std::int16_t>(FRAME_STYLES.size())) return;
    const FrameStyle& s = FRAME_STYLES[static_cast<std::size_t>(style)];
    draw_edge(machine_of(p), top, left, right, s.top_left, s.horizontal, s.top_right);
    for (int row = top + 1; row <= bottom - 1; ++row) {
        put_char(machine_of(p), static_cast<std::int16_t>(row), left, s.vertical);
        put_char(machine_of(p), static_cast<std::int16_t>(row), right, s.vertical);
    }
    draw_edge(machine_of(p), bottom, left, right, s.bottom_left, s.horizontal, s.bottom_right);
}

// Blanks the rectangle (inclusive corners) with attribute 07h: INT 10h function 06h, AL = 0.
void clear_area(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right) {
    pc::bios::scroll_up(machine_of(p), 0, CLEAR_ATTR, top, left, bottom, right);
}

// Sets the attribute byte of every cell of the rectangle (inclusive corners).
void fill_attr(Program& p, std::int16_t attr, std::int16_t top, std::int16_t left, std::int16_t bottom,
               std::int16_t right) {
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            put_attr(machine_of(p), static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                     static_cast<std::uint8_t>(attr));
}

}  // namespace screen
