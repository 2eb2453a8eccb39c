// The sources of a frame, taken from the machine.
#include "host/frame_sources.h"

#include <algorithm>

#include "pc/pc.h"

namespace host {

FrameSources frame_sources(const pc::Pc& machine, std::uint64_t child_changes, terminal::TerminalSize size) {
    FrameSources sources;
    auto page = machine.video_page();
    std::copy(page.begin(), page.end(), sources.video.begin());
    sources.cursor = machine.memory.read_word(pc::BDA_CURSOR_POSITIONS);
    sources.glyph_changes = machine.characters.changes();
    sources.child_changes = child_changes;
    sources.size = size;
    return sources;
}

}  // namespace host
