// The setup screen: working modes, the active dictionary, new dictionaries.
#pragma once

struct Program;

namespace popup {

// Runs the setup screen until the user leaves it; the settings are written on leaving.
void setup_screen(Program& p);

}  // namespace popup
