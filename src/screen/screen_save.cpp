// The whole text page copied to the one screen save area and back.
#include "program/program.h"
#include "screen/text_screen.h"
#include "screen/video_cells.h"

namespace screen {

// Copies the 4000 bytes of the text page to screen_save_area.
void save_screen(Program& p) {
    auto& area = p.screen.screen_save_area;
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = p.pc.memory.read_byte(video_address(p.pc, static_cast<std::uint16_t>(i)));
}

// Copies screen_save_area back to the text page.
void restore_screen(Program& p) {
    const auto& area = p.screen.screen_save_area;
    for (std::size_t i = 0; i < area.size(); ++i)
        p.pc.memory.write_byte(video_address(p.pc, static_cast<std::uint16_t>(i)), area[i]);
}

}  // namespace screen
