// The command keys of the notice viewer and the loop that reads them.
#include "disknote/notice_viewer.h"

#include <algorithm>

#include "disknote/notice_drawing.h"
#include "disknote/save_notice.h"
#include "pc/bios_calls.h"

namespace disknote {
namespace {

int last_top(const Disknote& d) { return d.notice.line_count() - (TEXT_ROWS + 1); }

void set_top(Disknote& d, int line) { d.top_line = static_cast<std::int16_t>(line); }

void set_offset(Disknote& d, int offset) {
    // Clamping keeps LEFT at offset 0 at 0 and stops RIGHT at MAX_COLUMN_OFFSET.
    d.column_offset = static_cast<std::int16_t>(std::clamp(offset, 0, int{MAX_COLUMN_OFFSET}));
}

Step line_down(Disknote& d) {
    // The result is status even when nothing moves, whereas line_up returns read_key at the top.
    if (d.notice.line_count() <= TEXT_ROWS || d.top_line >= last_top(d)) return Step::status;
    set_top(d, d.top_line + 1);
    // Scrolling moves the rows already drawn, so only the exposed bottom row, line top_line +
    // TEXT_ROWS - 1, is drawn.
    pc::bios::scroll_up(d.pc, 1, d.notice_attr, FIRST_TEXT_ROW, 0, LAST_TEXT_ROW, SCREEN_COLUMNS - 1);
    draw_text_row(d, LAST_TEXT_ROW, d.top_line + TEXT_ROWS - 1);
    return Step::status;
}

Step line_up(Disknote& d) {
    if (d.top_line == 0) return Step::read_key;
    set_top(d, d.top_line - 1);
    pc::bios::scroll_down(d.pc, 1, d.notice_attr, FIRST_TEXT_ROW, 0, LAST_TEXT_ROW, SCREEN_COLUMNS - 1);
    draw_text_row(d, FIRST_TEXT_ROW, d.top_line);
    return Step::status;
}

Step page_up(Disknote& d) {
    if (d.top_line == 0) return Step::read_key;
    // The result may go below 0; clamp_top brings it back to 0.
    set_top(d, d.top_line - PAGE_STEP);
    clamp_top(d);
    return Step::redraw;
}

}  // namespace

int read_command_key(Disknote& d) {
    for (;;) {
        // The high byte of the INT 16h result is the scan code. Its index in KEY_SCAN_TABLE is the
        // command number that carry_out switches on.
        auto scan = static_cast<std::uint8_t>(pc::bios::read_key(d.pc) >> 8);
        auto found = std::find(KEY_SCAN_TABLE.begin(), KEY_SCAN_TABLE.end(), scan);
        if (found != KEY_SCAN_TABLE.end()) return static_cast<int>(found - KEY_SCAN_TABLE.begin());
    }
}

void clamp_top(Disknote& d) {
    // A text that fits in one page is pinned to its first line.
    if (d.top_line < 0 || d.notice.line_count() <= TEXT_ROWS) set_top(d, 0);
    else if (d.top_line > last_top(d)) set_top(d, last_top(d));
}

Step carry_out(Disknote& d, int command) {
    switch (command) {
        case LEFT: set_offset(d, d.column_offset - COLUMN_STEP); return Step::redraw;
        case RIGHT: set_offset(d, d.column_offset + COLUMN_STEP); return Step::redraw;
        case HOME:
            set_offset(d, 0);
            set_top(d, 0);
            // Applying the leading escape again restores the starting colour, which escapes drawn
            // further down may have changed; END does not do this.
            apply_leading_escape(d);
            return Step::redraw;
        case END:
            set_offset(d, 0);
            set_top(d, last_top(d));
            clamp_top(d);
            return Step::redraw;
        case ESC: return Step::quit;
        case PGUP: return page_up(d);
        case PGDN:
            set_top(d, d.top_line + PAGE_STEP);
            clamp_top(d);
            return Step::redraw;
        case DOWN: return line_down(d);
        case UP: return line_up(d);
        // The save prompt draws over the text area, so the whole screen is redrawn afterwards.
        case SAVE: save_notice(d); return Step::redraw;
        default: return Step::read_key;
    }
}

void run_disknote(Disknote& d) {
    set_top(d, 0);
    apply_leading_escape(d);
    Step step = Step::redraw;
    while (step != Step::quit) {
        if (step == Step::redraw) {
            draw_banner(d);
            draw_page(d);
        }
        // Both redraw and status steps update the status line; read_key leaves the screen
        // untouched.
        if (step != Step::read_key) draw_status(d);
        step = carry_out(d, read_command_key(d));
    }
}

}  // namespace disknote
