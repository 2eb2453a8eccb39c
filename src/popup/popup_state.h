// State of the pop-up translator: where the window lies on the screen.
#pragma once

#include <cstdint>

#include "pc/dos_files.h"
#include "popup/help_page.h"

namespace popup {

// The help or grammar viewer while it runs.
struct HelpViewer {
    // The help or grammar file, open while the viewer runs.
    pc::FileHandle help_file = pc::INVALID_HANDLE;
    // The page shown: its rows and its reference table.
    HelpPage page;
};

struct Popup {
    // Top-left corner of the pop-up window; window coordinates are relative to it.
    std::int16_t win_row = 0;
    std::int16_t win_col = 0;
    HelpViewer help;
};

}  // namespace popup
