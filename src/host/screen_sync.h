// The child's screen and the emulated display memory kept in step. The program reads
// only display memory, so the 80 x 25 block of the child's screen around its cursor
// (see viewport.h) is written there as codes and attributes;
// the terminal is drawn from display memory, but wherever it still holds what was
// written there for the child's own character, the child's character itself is drawn
// (emoji, CJK, any script), and only where the program wrote something else (a pop-up,
// a letter typed back before the child echoes it) the character of the code. The
// rest of the child's screen is drawn as the child drew it.
#pragma once

#include <array>
#include <cstdint>

#include "host/code_map.h"
#include "host/viewport.h"
#include "terminal/terminal_screen.h"

namespace pc {
class Pc;
}

namespace host {

class ScreenSync {
public:
    explicit ScreenSync(CodeMap& codes) : codes_(codes) {}

    // Writes the block of the child's screen around its cursor (characters and PC
    // attributes) into video page 0, and the cursor into the BIOS cursor position of
    // page 0 (parked off-screen, where the program parks it, when hidden). A cell the
    // child has not changed since the last call keeps what the program wrote over
    // it, unless the block moved; every other cell is written again, so the codes
    // follow a font the program loaded.
    void to_video(const terminal::Frame& child, const terminal::Cursor& cursor, pc::Pc& machine);

    // The picture for the terminal: the child's screen as to_video took it, and over
    // its block display memory wherever that no longer holds what to_video wrote.
    terminal::Frame frame_to_draw(const pc::Pc& machine) const;
    // The BIOS cursor of page 0 on that picture.
    terminal::Cursor cursor_to_draw(const pc::Pc& machine) const;

    Origin origin() const { return origin_; }  // of the block on the child's screen

private:
    CodeMap& codes_;
    terminal::Frame child_{};  // the child's screen written last
    Origin origin_;            // of the block on it
    std::array<std::uint16_t, terminal::FRAME_ROWS * terminal::FRAME_COLUMNS>
        written_{};  // code | attr << 8 written for it
    bool written_any_ = false;
};

}  // namespace host
