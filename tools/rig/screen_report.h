// The screen, the editor's text and the cursor as the lines the rig prints. The rig
// reads display memory and the BIOS data area directly, as an observer outside the
// machine: no interrupt runs for it.
#pragma once

#include <string>
#include <string_view>

#include "pc/bios_calls.h"
#include "pc/pc.h"
#include "rig/editor.h"

namespace script_rig {

// Screen bytes as UTF-8, through the characters the display shows for them.
std::string shown_text(const pc::Pc& machine, std::string_view bytes);

// The 25 rows, trailing blanks removed, each on a line; then a line "--".
std::string screen_report(const pc::Pc& machine);

// The 80 attribute bytes of a row in hexadecimal, blank-separated ("07 07 1F ...").
std::string attrs_report(const pc::Pc& machine, int row);

// The cursor of display page 0, as the BIOS data area holds it.
pc::bios::CursorPosition screen_cursor(const pc::Pc& machine);
std::string cursor_report(const pc::Pc& machine);  // "ROW COL"

// The editor's lines, each on a line; then a line "--".
std::string app_report(const pc::Pc& machine, const Editor& editor);

}  // namespace script_rig
