// The screen's cells with rows reordered rather than copied on a scroll.
#include "host/cell_grid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace host {

CellGrid::CellGrid(terminal::TerminalSize size)
    : size_(size),
      storage_(static_cast<std::size_t>(size.rows * size.cols)),
      row_order_(static_cast<std::size_t>(size.rows)) {
    // clear also sets row_order_ to 0, 1, 2, …, so each screen row starts on the storage row of
    // its own number.
    clear(terminal::Cell{});
}

// The part of rect that lies on the grid.
GridRect CellGrid::clipped(GridRect rect) const {
    // Each end is clamped to the grid and the far end to no less than the near one, so top 5,
    // bottom 2 on a grid of at least 5 rows becomes an empty rect from 5 to 5.
    rect.top = std::clamp(rect.top, 0, size_.rows);
    rect.bottom = std::clamp(rect.bottom, rect.top, size_.rows);
    rect.left = std::clamp(rect.left, 0, size_.cols);
    rect.right = std::clamp(rect.right, rect.left, size_.cols);
    return rect;
}

void CellGrid::clear(terminal::Cell blank) {
    std::iota(row_order_.begin(), row_order_.end(), 0);
    std::fill(storage_.begin(), storage_.end(), blank);
}

void CellGrid::resize(terminal::TerminalSize size, int dropped, terminal::Cell blank) {
    CellGrid resized(size);
    resized.clear(blank);
    // With 24 rows, dropped 4 and a new height of 20, old screen rows 4 to 23 land on rows 0 to
    // 19; a dropped count of at least the old height copies nothing. The new grid's row order
    // starts as identity again.
    int rows = std::min(size_.rows - dropped, size.rows);
    int cols = std::min(size_.cols, size.cols);
    for (int row = 0; row < rows; ++row) std::copy_n(&at(row + dropped, 0), cols, &resized.at(row, 0));
    *this = std::move(resized);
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
        // With top 0, bottom 5 and up 2 the order 0 1 2 3 4 becomes 2 3 4 0 1, and storage rows 0
        // and 1, now at the bottom, are blanked; scroll guarantees |up| is less than the height.
        std::rotate(first, first + up, last);
        fill({bottom - up, bottom, 0, size_.cols}, blank);
    } else {
        std::rotate(first, last + up, last);
        fill({top, top - up, 0, size_.cols}, blank);
    }
}

void CellGrid::scroll(GridRect rect, int up, int left, terminal::Cell blank) {
    rect = clipped(rect);
    int height = rect.bottom - rect.top;
    int width = rect.right - rect.left;
    if (std::abs(up) >= height || std::abs(left) >= width) {
        // A shift by the whole height or width leaves nothing of the rect, so it is just blanked.
        fill(rect, blank);
        return;
    }
    // Only full-width vertical scrolls may rotate the row order, since a rotation moves whole
    // storage rows across all columns.
    if (left == 0 && width == size_.cols) {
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
    bool inside = src.top >= 0 && dest.top >= 0 && src.left >= 0 && dest.left >= 0 && src.top + rows <= size_.rows &&
                  dest.top + rows <= size_.rows && src.left + cols <= size_.cols && dest.left + cols <= size_.cols;
    // A rect that reaches outside the grid is dropped whole, not clipped.
    if (!inside || rows <= 0 || cols <= 0) return;
    // Rows in the order that reads each source row before it is overwritten.
    bool downward = dest.top > src.top;
    for (int i = 0; i < rows; ++i) {
        int step = downward ? rows - 1 - i : i;
        const terminal::Cell* from = &at(src.top + step, src.left);
        terminal::Cell* to = &at(dest.top + step, dest.left);
        if (to < from) std::copy(from, from + cols, to);  // the two may share a row
        else std::copy_backward(from, from + cols, to + cols);
    }
}

void CellGrid::copy_to(terminal::Frame& frame) const {
    // A frame of another size is replaced before each row is copied in screen order.
    if (frame.size() != size_) frame = terminal::Frame(size_.rows, size_.cols);
    for (int row = 0; row < size_.rows; ++row) std::copy_n(&at(row, 0), size_.cols, &frame.at(row, 0));
}

}  // namespace host
