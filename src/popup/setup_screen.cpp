// The setup screen.
#include "popup/setup_screen.h"

namespace popup {

void setup_screen(Program&) {}

}  // namespace popup
