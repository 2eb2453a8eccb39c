// The viewer's keys: the highlight moved between the references of the page shown,
// a reference followed, pages turned, the viewer left.
#include <array>

#include "popup/dialog_keys.h"
#include "popup/dialog_messages.h"
#include "popup/help_viewer.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

constexpr std::int16_t PAGING_HINT_ROW = 13;
constexpr std::int16_t PAGING_HINT_COL = 32;

// The stretch of the bottom frame line that the paging hints take (a hint of up to 21
// characters centred on column 32). It gets the frame's line back before every hint,
// so a shorter hint leaves nothing of a longer one beside it.
constexpr int HINT_PLACE_WIDTH = 21;
constexpr std::int16_t HINT_PLACE_COL = PAGING_HINT_COL - HINT_PLACE_WIDTH / 2;
constexpr char FRAME_LINE = '\xCD';  // the frame's horizontal double line, code page 437
constexpr std::array<char, HINT_PLACE_WIDTH + 1> HINT_PLACE_LINE = [] {
    std::array<char, HINT_PLACE_WIDTH + 1> line{};
    for (int i = 0; i < HINT_PLACE_WIDTH; ++i) line[static_cast<std::size_t>(i)] = FRAME_LINE;
    return line;
}();

const HelpReference& entry(const Program& p, int number) {
    return popup_of(p).help.page.references[static_cast<std::size_t>(number)];
}

void paint_entry(Program& p, int number, std::int16_t attr) {
    const HelpReference& reference = entry(p, number);
    window_attr(p, attr, reference.row, reference.first_column, reference.row, reference.last_column);
}

// The previous entry loses its highlight; the current one gets it when it leads
// somewhere, so an entry that leads nowhere shows no highlight at all.
void move_highlight(Program& p, int current, int previous) {
    if (previous > 0) paint_entry(p, previous, screen::screen_of(p).text_attr);
    if (entry(p, current).target != 0) paint_entry(p, current, screen::screen_of(p).bar_attr);
}

// No hint on a file of one page; else the keys that turn from this page.
void show_paging_hint(Program& p, std::uint16_t page, bool at_end) {
    window_text(p, HINT_PLACE_LINE.data(), PAGING_HINT_ROW, HINT_PLACE_COL);
    if (page == 1 && at_end) return;
    const std::int16_t hint = page == 1 ? MSG_FIRST_PAGE_HINT : at_end ? MSG_LAST_PAGE_HINT : MSG_PAGES_HINT;
    window_message(p, hint, PAGING_HINT_ROW, PAGING_HINT_COL);
}

}  // namespace

void choose_reference(Program& p, std::uint16_t& page, bool at_end) {
    const int count = popup_of(p).help.page.count;
    int current = 1;
    int previous = 0;
    while (true) {
        move_highlight(p, current, previous);
        show_paging_hint(p, page, at_end);
        switch (screen::read_key(p)) {
            case KEY_ESC: page = 0; return;
            case KEY_ENTER: page = entry(p, current).target; return;
            case KEY_UP:
                if (current > 1) previous = current--;
                break;
            case KEY_DOWN:
                if (current < count) previous = current++;
                break;
            case KEY_PGUP:
                if (page > 1) {
                    --page;
                    return;
                }
                break;
            case KEY_PGDN:
                if (!at_end) {
                    ++page;
                    return;
                }
                break;
            default: break;
        }
    }
}

}  // namespace popup
