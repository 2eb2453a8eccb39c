// Drawing the editor and its keystroke loop.
#include "rig/editor_screen.h"

#include <algorithm>

#include "pc/bios_calls.h"

namespace script_rig {
namespace {

constexpr std::uint8_t BLANK = 0x20;
constexpr std::uint8_t TEXT_ATTR = 0x07;

// The view's part of a line: from the view's left column, at most a screen row wide.
std::string_view shown_part(const Editor& editor, const EditorView& view, int row) {
    // Rows past the last line, and lines no longer than view.left, give an empty part, which is
    // drawn as blanks.
    std::size_t line = static_cast<std::size_t>(view.top + row);
    if (line >= editor.lines.size()) return {};
    std::string_view text = editor.lines[line];
    if (text.size() <= static_cast<std::size_t>(view.left)) return {};
    return text.substr(static_cast<std::size_t>(view.left), pc::SCREEN_COLUMNS);
}

}  // namespace

void follow_cursor(EditorView& view, const Editor& editor) {
    // Each clamp keeps the cursor inside the view, moving top or left only when the cursor leaves
    // it: if the cursor goes one row below the last shown row, top grows by exactly one.
    view.top = std::clamp(view.top, editor.row - (pc::SCREEN_ROWS - 1), editor.row);
    view.left = std::clamp(view.left, editor.col - (pc::SCREEN_COLUMNS - 1), editor.col);
}

void draw_editor(pc::Pc& machine, const Editor& editor, EditorView& view) {
    follow_cursor(view, editor);
    auto page = machine.video_page();
    for (int r = 0; r < pc::SCREEN_ROWS; ++r) {
        std::string_view text = shown_part(editor, view, r);
        for (int c = 0; c < pc::SCREEN_COLUMNS; ++c) {
            // Each screen cell takes two bytes in the page, the character and then its attribute.
            std::size_t at = static_cast<std::size_t>(r * pc::SCREEN_COLUMNS + c) * 2;
            page[at] = c < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[static_cast<std::size_t>(c)])
                                                         : BLANK;
            page[at + 1] = TEXT_ATTR;
        }
    }
    // The hardware cursor gets the editor's cursor relative to the view, which follow_cursor has
    // just made visible.
    pc::bios::set_cursor(machine, editor.row - view.top, editor.col - view.left, 0);
}

void run_editor(pc::Pc& machine, Editor& editor) {
    EditorView view;
    while (true) {
        // Drawing comes before each read, so the screen shows the effect of the last key while the
        // next is awaited.
        draw_editor(machine, editor, view);
        apply_key(editor, pc::bios::read_key(machine));
    }
}

}  // namespace script_rig
