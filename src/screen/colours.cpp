// The window and highlight attributes, chosen by the kind of display.
#include "pc/bios_data.h"
#include "program/machine.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace screen {

namespace {
constexpr std::int16_t MONO_TEXT_ATTR = 0x0F;    // bright white on black
constexpr std::int16_t MONO_BAR_ATTR = 0x70;     // black on light grey
constexpr std::int16_t COLOUR_TEXT_ATTR = 0x1F;  // bright white on blue
constexpr std::int16_t COLOUR_BAR_ATTR = 0x4F;   // bright white on red
}  // namespace

// Sets text_attr and bar_attr from the video mode byte of the BIOS data area.
void set_colours(Program& p) {
    bool monochrome = machine_of(p).memory.read_byte(pc::BDA_VIDEO_MODE) == pc::MONO_VIDEO_MODE;
    screen_of(p).text_attr = monochrome ? MONO_TEXT_ATTR : COLOUR_TEXT_ATTR;
    screen_of(p).bar_attr = monochrome ? MONO_BAR_ATTR : COLOUR_BAR_ATTR;
}

}  // namespace screen
