// Where the PC's 80 x 25 block lies on a larger screen.
#include "host/viewport.h"

#include <algorithm>

namespace host {
namespace {

// The first of `span` lines that holds `at`, as near 0 as it can be on `length` lines.
int block_start(int at, int span, int length) { return std::clamp(at - (span - 1), 0, std::max(length - span, 0)); }

bool inside(const terminal::Cursor& cursor, terminal::TerminalSize screen) {
    return cursor.visible && cursor.row >= 0 && cursor.row < screen.rows && cursor.col >= 0 && cursor.col < screen.cols;
}

}  // namespace

Origin viewport_origin(terminal::TerminalSize screen, const terminal::Cursor& cursor, Origin last) {
    if (!inside(cursor, screen)) {
        return {std::clamp(last.row, 0, std::max(screen.rows - terminal::FRAME_ROWS, 0)),
                std::clamp(last.col, 0, std::max(screen.cols - terminal::FRAME_COLUMNS, 0))};
    }
    return {block_start(cursor.row, terminal::FRAME_ROWS, screen.rows),
            block_start(cursor.col, terminal::FRAME_COLUMNS, screen.cols)};
}

terminal::Frame view_of(const terminal::Frame& frame, terminal::TerminalSize size, Origin block,
                        terminal::Cursor& cursor) {
    Origin view{std::max(block.row + terminal::FRAME_ROWS - size.rows, 0),
                std::max(block.col + terminal::FRAME_COLUMNS - size.cols, 0)};
    cursor.row -= view.row;
    cursor.col -= view.col;
    return terminal::part_of(frame, view.row, view.col, size);
}

}  // namespace host
