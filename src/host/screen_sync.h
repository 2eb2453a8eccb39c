// The child's screen and the emulated display memory kept in step. The program reads
// only display memory, so the child's screen is written there as codes and attributes;
// the terminal is drawn from display memory, but wherever it still holds what was
// written there for the child's own character, the child's character itself is drawn
// (emoji, CJK, any script), and only where the program wrote something else (a pop-up,
// a letter typed back before the child echoes it) the character of the code.
#pragma once

#include <array>
#include <cstdint>

#include "host/code_map.h"
#include "terminal/terminal_screen.h"

namespace pc {
class Pc;
}

namespace host {

class ScreenSync {
public:
    explicit ScreenSync(CodeMap& codes) : codes_(codes) {}

    // Writes the child's screen (characters and PC attributes) into video page 0, and
    // its cursor into the BIOS cursor position of page 0 (parked off-screen, where the
    // program parks it, when hidden). A cell the child has not changed since the last
    // call keeps what the program wrote over it; every other cell is written again,
    // so the codes follow a font the program loaded.
    void to_video(const terminal::Frame& child, const terminal::Cursor& cursor, pc::Pc& machine);

    // The picture for the terminal: display memory, with the child's own characters
    // where display memory still holds what to_video wrote for them.
    terminal::Frame frame_to_draw(const pc::Pc& machine);

private:
    CodeMap& codes_;
    terminal::Frame child_{};  // the child's screen written last
    std::array<std::uint16_t, terminal::FRAME_ROWS * terminal::FRAME_COLUMNS>
        written_{};  // code | attr << 8 written for it
    bool written_any_ = false;
};

}  // namespace host
