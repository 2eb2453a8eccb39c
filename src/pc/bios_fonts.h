// The video BIOS's character generator functions (INT 10h function 11h), as the
// video service and the machine's start-up use them.
#pragma once

#include "pc/pc.h"

namespace pc {

// Copies the ROM fonts into the video BIOS ROM area, where function 1130h points.
void install_video_rom(Pc& pc);

// INT 10h AH = 11h: load user glyphs or a ROM font, report font information.
void character_generator_service(Pc& pc, Registers& r);

}  // namespace pc
