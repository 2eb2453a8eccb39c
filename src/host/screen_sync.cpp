// The child's screen into display memory, and the picture for the terminal out of it.
#include "host/screen_sync.h"

#include "pc/bios_calls.h"
#include "pc/pc.h"

namespace host {
namespace {

// Where the program parks the cursor to hide it: outside the 25-row screen.
constexpr int HIDDEN_ROW = 80;
constexpr int HIDDEN_COL = 25;

std::uint16_t code_and_attr(std::uint8_t code, std::uint8_t attr) {
    return static_cast<std::uint16_t>(code | (attr << 8));
}

std::uint16_t video_cell(std::span<const std::uint8_t> page, std::size_t i) {
    return code_and_attr(page[2 * i], page[2 * i + 1]);
}

bool on_screen(const terminal::Cursor& c) {
    return c.row >= 0 && c.row < terminal::FRAME_ROWS && c.col >= 0 && c.col < terminal::FRAME_COLUMNS;
}

}  // namespace

void ScreenSync::to_video(const terminal::Frame& child, const terminal::Cursor& cursor, pc::Pc& machine) {
    auto page = machine.video_page();
    for (std::size_t i = 0; i < child.cells.size(); ++i) {
        // A cell the child left alone keeps what the program wrote over it.
        bool ours = !written_any_ || video_cell(page, i) == written_[i];
        if (!ours && child.cells[i] == child_.cells[i]) continue;
        const terminal::Cell& cell = child.cells[i];
        std::uint8_t code = codes_.video_code_for(cell.ch);
        page[2 * i] = code;
        page[2 * i + 1] = cell.attr;
        written_[i] = code_and_attr(code, cell.attr);
    }
    child_ = child;
    written_any_ = true;

    bool shown = cursor.visible && on_screen(cursor);
    pc::bios::set_cursor(machine, shown ? cursor.row : HIDDEN_ROW, shown ? cursor.col : HIDDEN_COL, 0);
}

terminal::Frame ScreenSync::frame_to_draw(const pc::Pc& machine) {
    auto page = machine.video_page();
    terminal::Frame frame;
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        if (written_any_ && video_cell(page, i) == written_[i]) frame.cells[i] = child_.cells[i];
        else frame.cells[i] = {codes_.character_of(page[2 * i]), page[2 * i + 1]};
    }
    return frame;
}

}  // namespace host
