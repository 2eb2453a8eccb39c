// Everything a frame of the host is drawn from: display memory, the cursor, the
// character generator's glyphs, the child's screen and the terminal's size. Taking and
// comparing them costs a copy of one page, far less than building a frame and diffing
// it, so a tick that changed none of them draws nothing.
#pragma once

#include <array>
#include <cstdint>

#include "pc/bios_data.h"
#include "terminal/terminal_screen.h"

namespace pc {
class Pc;
}

namespace host {

struct FrameSources {
    std::array<std::uint8_t, pc::PAGE_BYTES> video{};
    std::uint16_t cursor = 0;           // the BIOS cursor of page 0
    std::uint32_t glyph_changes = 0;    // of the character generator
    std::uint64_t child_changes = 0;    // of the child's screen
    std::uint32_t overlay_changes = 0;  // of what the host draws over it (the point key's hints)
    terminal::TerminalSize size;
    bool operator==(const FrameSources&) const = default;
};

// What a frame drawn now would be drawn from.
FrameSources frame_sources(const pc::Pc& machine, std::uint64_t child_changes, terminal::TerminalSize size);

}  // namespace host
