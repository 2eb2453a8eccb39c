// The whole text page copied to the one screen save area and back.
#include "program/machine.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"
#include "screen/video_cells.h"

namespace screen {

// Copies the 4000 bytes of the text page to screen_save_area.
void save_screen(Program& p) {
    auto& area = screen_of(p).screen_save_area;
    for (std::size_t i = 0; i < area.size(); ++i)
        area[i] = machine_of(p).memory.read_byte(video_address(machine_of(p), static_cast<std::uint16_t>(i)));
}

// Copies screen_save_area back to the text page.
void restore_screen(Program& p) {
    const auto& area = screen_of(p).screen_save_area;
    for (std::size_t i = 0; i < area.size(); ++i)
        machine_of(p).memory.write_byte(video_address(machine_of(p), static_cast<std::uint16_t>(i)), area[i]);
}

}  // namespace screen
