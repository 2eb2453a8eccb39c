// The host after the program removed itself: the shell alone, passed through.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include <unistd.h>

#include "host/host.h"
#include "pc/code_page_437.h"
#include "pc/pc.h"
#include "program/program.h"

namespace host {

// What the program left on the screen as it went (its goodbye at the cursor) becomes
// part of the shell's screen, which is all there is from now on; the shell goes on
// writing where the program's cursor stopped, as it would on a PC.
void Host::hand_screen_to_child() {
    const pc::Pc& machine = program_.pc;
    const terminal::Frame shown = sync_.frame_to_draw(machine);
    const terminal::Frame& child = child_->screen().frame();
    std::string text;
    auto move_to = [&text](int row, int col) {
        text += "\x1b[" + std::to_string(row + 1) + ';' + std::to_string(col + 1) + 'H';
    };
    for (int row = 0; row < std::min(shown.rows, child.rows); ++row)
        for (int col = 0; col < std::min(shown.cols, child.cols); ++col) {
            const terminal::Cell& cell = shown.at(row, col);
            if (cell == child.at(row, col)) continue;
            move_to(row, col);
            text += "\x1b[" + terminal::sgr_change(std::nullopt, cell.style) + 'm';
            pc::append_utf8(text, cell.ch);
        }
    terminal::Cursor cursor = sync_.cursor_to_draw(machine);
    text += "\x1b[0m";
    move_to(cursor.row, cursor.col);
    child_->screen().feed(text);
    passing_through_ = true;
}

// The program removed itself: the shell gets the terminal's bytes as they come, and
// the screen is the shell's, drawn as before.
int Host::pass_through() {
    mode_.drop_mode();
    hand_screen_to_child();
    for (;;) {
        draw();
        Ready ready = poll_sources(draw_deferred_ ? ms_to_next_frame() : -1, true);
        if (ready.terminal) {
            frames_.input_came();
            pass_terminal_bytes();
        }
        if (ready.child && !child_->read_output()) child_closed_ = true;
    }
}

void Host::pass_terminal_bytes() {
    char bytes[4096];
    ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) keyboard_gone();
    child_->send_bytes(std::string_view(bytes, static_cast<std::size_t>(n)));
}

}  // namespace host
