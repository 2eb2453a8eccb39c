// The screen's cells with rows reordered rather than copied on a scroll.
#include "host/cell_grid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace host {

GridRect clipped(GridRect rect) {
    rect.top = std::clamp(rect.top, 0, terminal::FRAME_ROWS);
    rect.bottom = std::clamp(rect.bottom, rect.top, terminal::FRAME_ROWS);
    rect.left = std::clamp(rect.left, 0, terminal::FRAME_COLUMNS);
    rect.right = std::clamp(rect.right, rect.left, terminal::FRAME_COLUMNS);
    return rect;
}

void CellGrid::clear(terminal::Cell blank) {
    std::iota(row_order_.begin(), row_order_.end(), 0);
    storage_.fill(blank);
}

void CellGrid::fill(GridRect rect, terminal::Cell blank) {
    rect = clipped(rect);
    for (int row = rect.top; row < rect.bottom; ++row) {
        terminal::Cell* line = &at(row, 0);
        std::fill(line + rect.left, line + rect.right, blank);
    }
}

void CellGrid::scroll_whole_rows(int top, int bottom, int up, terminal::Cell blank) {
    auto first = row_order_.begin() + top;
    auto last = row_order_.begin() + bottom;
    if (up > 0) {
        std::rotate(first, first + up, last);
        fill({bottom - up, bottom, 0, terminal::FRAME_COLUMNS}, blank);
    } else {
        std::rotate(first, last + up, last);
        fill({top, top - up, 0, terminal::FRAME_COLUMNS}, blank);
    }
}

void CellGrid::scroll(GridRect rect, int up, int left, terminal::Cell blank) {
    rect = clipped(rect);
    int height = rect.bottom - rect.top;
    int width = rect.right - rect.left;
    if (std::abs(up) >= height || std::abs(left) >= width) {
        fill(rect, blank);
        return;
    }
    if (left == 0 && width == terminal::FRAME_COLUMNS) {
        if (up != 0) scroll_whole_rows(rect.top, rect.bottom, up, blank);
        return;
    }
    // What stays is the part of rect whose cells remain inside it after the move.
    GridRect src{rect.top + std::max(up, 0), rect.bottom + std::min(up, 0), rect.left + std::max(left, 0),
                 rect.right + std::min(left, 0)};
    GridRect dest{src.top - up, src.bottom - up, src.left - left, src.right - left};
    move(dest, src);
    if (up > 0) fill({rect.bottom - up, rect.bottom, rect.left, rect.right}, blank);
    if (up < 0) fill({rect.top, rect.top - up, rect.left, rect.right}, blank);
    if (left > 0) fill({rect.top, rect.bottom, rect.right - left, rect.right}, blank);
    if (left < 0) fill({rect.top, rect.bottom, rect.left, rect.left - left}, blank);
}

void CellGrid::move(GridRect dest, GridRect src) {
    int rows = std::min(src.bottom - src.top, dest.bottom - dest.top);
    int cols = std::min(src.right - src.left, dest.right - dest.left);
    bool inside = src.top >= 0 && dest.top >= 0 && src.left >= 0 && dest.left >= 0 &&
                  src.top + rows <= terminal::FRAME_ROWS && dest.top + rows <= terminal::FRAME_ROWS &&
                  src.left + cols <= terminal::FRAME_COLUMNS && dest.left + cols <= terminal::FRAME_COLUMNS;
    if (!inside || rows <= 0 || cols <= 0) return;
    // Rows in the order that reads each source row before it is overwritten.
    bool downward = dest.top > src.top;
    for (int i = 0; i < rows; ++i) {
        int step = downward ? rows - 1 - i : i;
        const terminal::Cell* from = &at(src.top + step, src.left);
        terminal::Cell* to = &at(dest.top + step, dest.left);
        std::array<terminal::Cell, terminal::FRAME_COLUMNS> line;
        std::copy_n(from, cols, line.begin());
        std::copy_n(line.begin(), cols, to);
    }
}

void CellGrid::copy_to(terminal::Frame& frame) const {
    for (int row = 0; row < terminal::FRAME_ROWS; ++row)
        std::copy_n(&at(row, 0), terminal::FRAME_COLUMNS, &frame.at(row, 0));
}

}  // namespace host
