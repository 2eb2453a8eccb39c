// The cells of one screen of the child's terminal (the primary or the alternate one),
// kept so that scrolling moves rows, not cells: the screen's rows are an order over
// row storage, and a scroll only reorders it and blanks the rows that came in.
#pragma once

#include <vector>

#include "terminal/terminal_screen.h"

namespace host {

// Rows top to bottom, columns left to right; the ends are not part of it.
struct GridRect {
    int top = 0, bottom = 0, left = 0, right = 0;
};

class CellGrid {
public:
    explicit CellGrid(terminal::TerminalSize size = {terminal::FRAME_ROWS, terminal::FRAME_COLUMNS});

    terminal::TerminalSize size() const { return size_; }
    terminal::Cell& at(int row, int col) { return storage_[index(row, col)]; }
    const terminal::Cell& at(int row, int col) const { return storage_[index(row, col)]; }

    void clear(terminal::Cell blank);
    void fill(GridRect rect, terminal::Cell blank);
    // Moves the contents of rect up by `up` rows and left by `left` columns (negative:
    // down and right); what moves out is lost, what comes in is blank.
    void scroll(GridRect rect, int up, int left, terminal::Cell blank);
    // Copies src onto dest (the same size); the two may overlap.
    void move(GridRect dest, GridRect src);
    // Another size: the top `dropped` rows go, the rest keeps its place from the top
    // left, and what comes in is blank.
    void resize(terminal::TerminalSize size, int dropped, terminal::Cell blank);

    // The frame of the grid's size.
    void copy_to(terminal::Frame& frame) const;

private:
    std::size_t offset(int storage_row, int col) const {
        return static_cast<std::size_t>(storage_row * size_.cols + col);
    }
    std::size_t index(int row, int col) const { return offset(row_order_[static_cast<std::size_t>(row)], col); }
    void scroll_whole_rows(int top, int bottom, int up, terminal::Cell blank);
    GridRect clipped(GridRect rect) const;

    terminal::TerminalSize size_;
    std::vector<terminal::Cell> storage_;
    std::vector<int> row_order_;  // the storage row shown on each screen row
};

}  // namespace host
