// The viewer's file and the pages shown from it.
#include "popup/help_viewer.h"

#include <array>
#include <string_view>

#include "popup/help_page.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "program/machine.h"

namespace popup {
namespace {

// A page takes at most 79 characters a row from the file; one more tells whether the
// file goes on after the page.
constexpr std::int32_t PAGE_READ_SIZE = HELP_PAGE_ROWS * HELP_LINE_READ_MAX + 1;
using PageText = std::array<char, PAGE_READ_SIZE>;

constexpr std::int16_t REFERENCE_HINT_ROW = 13;
constexpr std::int16_t ARROWS_COL = 12;
constexpr std::int16_t ENTER_HINT_COL = 17;
constexpr std::int16_t MSG_ENTER_HINT = 13;
constexpr char ARROW_PAIR[] = "\x18\x19";  // up and down arrows

// The text from the page's offset on, as far as a page can take it; a text-mode read
// drops CR and stops at Ctrl-Z. Nothing when the file is not open.
std::string_view read_page_text(pc::DosFiles& dos, pc::FileHandle file, std::uint16_t page, PageText& text) {
    const std::int32_t offset = help_page_offset(page);
    if (dos.seek(file, offset) != offset) return {};
    const std::int32_t count = dos.read(file, text.data(), PAGE_READ_SIZE);
    return {text.data(), static_cast<std::size_t>(count)};
}

// Whether the file position is at or past the end of the file, or the file is not open.
bool file_at_end(pc::DosFiles& dos, pc::FileHandle file) {
    if (file == pc::INVALID_HANDLE) return true;
    return dos.position(file) >= dos.length(file);
}

void show_row(Program& p, std::int16_t row, const HelpRow& text) {
    blank_window_area(p, row, 1, row, HELP_ROW_WIDTH);
    window_text(p, text.data(), row, 1);
}

}  // namespace

void help_viewer(Program& p, std::uint16_t start_page, const config::PathSlot& path) {
    pc::DosFiles& dos = machine_of(p).dos();
    HelpViewer& viewer = popup_of(p).help;
    viewer.help_file = dos.open(config::slot_text(path), pc::OpenMode::read, true);
    bool at_end = false;
    std::uint16_t page = start_page;
    while (page != 0) {
        show_help_page(p, page, at_end);
        choose_reference(p, page, at_end);
    }
    dos.close(viewer.help_file);
    viewer.help_file = pc::INVALID_HANDLE;
}

// The page reaches the end of the file when it took all the text read and that read
// ran to the end of the file (not to a Ctrl-Z before it).
void show_help_page(Program& p, std::uint16_t page, bool& at_end) {
    pc::DosFiles& dos = machine_of(p).dos();
    HelpViewer& viewer = popup_of(p).help;
    PageText text;
    viewer.page = read_help_page(read_page_text(dos, viewer.help_file, page, text));
    for (std::int16_t row = 1; row <= HELP_PAGE_ROWS; ++row)
        show_row(p, row, viewer.page.rows[static_cast<std::size_t>(row - 1)]);
    if (viewer.page.reference_seen) {
        window_text(p, ARROW_PAIR, REFERENCE_HINT_ROW, ARROWS_COL);
        window_message(p, MSG_ENTER_HINT, REFERENCE_HINT_ROW, ENTER_HINT_COL);
    }
    at_end = viewer.page.at_end && file_at_end(dos, viewer.help_file);
}

}  // namespace popup
