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

bool on_block(int row, int col) {
    return row >= 0 && row < terminal::FRAME_ROWS && col >= 0 && col < terminal::FRAME_COLUMNS;
}

// The child's cell at a place of the block; blank beyond a screen smaller than it.
const terminal::Cell& cell_at(const terminal::Frame& child, Origin origin, int row, int col) {
    static const terminal::Cell BLANK;
    row += origin.row;
    col += origin.col;
    return row < child.rows && col < child.cols ? child.at(row, col) : BLANK;
}

}  // namespace

void ScreenSync::to_video(const terminal::Frame& child, const terminal::Cursor& cursor, pc::Pc& machine) {
    Origin origin = viewport_origin(child.size(), cursor, origin_);
    bool moved = origin != origin_ || child.size() != child_.size();
    auto page = machine.video_page();
    for (int row = 0; row < terminal::FRAME_ROWS; ++row) {
        for (int col = 0; col < terminal::FRAME_COLUMNS; ++col) {
            auto i = static_cast<std::size_t>(row * terminal::FRAME_COLUMNS + col);
            const terminal::Cell& cell = cell_at(child, origin, row, col);
            // A cell the child left alone keeps what the program wrote over it.
            bool ours = !written_any_ || moved || video_cell(page, i) == written_[i];
            if (!ours && cell == cell_at(child_, origin, row, col)) continue;
            std::uint8_t code = codes_.video_code_for(cell.ch);
            page[2 * i] = code;
            page[2 * i + 1] = cell.attr;
            written_[i] = code_and_attr(code, cell.attr);
        }
    }
    child_ = child;
    origin_ = origin;
    written_any_ = true;

    int row = cursor.row - origin.row, col = cursor.col - origin.col;
    bool shown = cursor.visible && on_block(row, col);
    pc::bios::set_cursor(machine, shown ? row : HIDDEN_ROW, shown ? col : HIDDEN_COL, 0);
}

terminal::Frame ScreenSync::frame_to_draw(const pc::Pc& machine) const {
    auto page = machine.video_page();
    terminal::Frame frame = child_;
    for (int row = 0; row < terminal::FRAME_ROWS; ++row) {
        for (int col = 0; col < terminal::FRAME_COLUMNS; ++col) {
            auto i = static_cast<std::size_t>(row * terminal::FRAME_COLUMNS + col);
            if (written_any_ && video_cell(page, i) == written_[i]) continue;
            if (row + origin_.row >= frame.rows || col + origin_.col >= frame.cols) continue;
            frame.at(row + origin_.row, col + origin_.col) = {codes_.character_of(page[2 * i]), page[2 * i + 1]};
        }
    }
    return frame;
}

terminal::Cursor ScreenSync::cursor_to_draw(const pc::Pc& machine) const {
    terminal::Cursor cursor = terminal::cursor_from_video(machine);
    cursor.row += origin_.row;
    cursor.col += origin_.col;
    return cursor;
}

}  // namespace host
