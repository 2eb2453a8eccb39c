// Arbitrary output of the hosted shell, through every step the host takes it.
#include "child_screen_entry.h"

#include <string>
#include <string_view>

#include "host/code_map.h"
#include "host/screen_sync.h"
#include "host/virtual_screen.h"
#include "pc/pc.h"
#include "terminal/terminal_screen.h"

namespace child_screen_fuzz {

int run_child_screen(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;  // reads of the shell's output split sequences anywhere
    std::string_view output(reinterpret_cast<const char*>(data) + 1, size - 1);
    pc::Pc machine{std::string()};
    host::CodeMap codes(machine.characters);
    host::ScreenSync sync(codes);
    host::VirtualScreen child;
    terminal::TerminalScreen terminal;
    for (std::size_t at = 0; at < output.size(); at += piece) {
        child.feed(output.substr(at, piece));
        sync.to_video(child.frame(), child.cursor(), machine);
        terminal.draw(sync.frame_to_draw(machine), terminal::cursor_from_video(machine), {25, 80});
    }
    child.take_replies();
    return 0;
}

}  // namespace child_screen_fuzz
