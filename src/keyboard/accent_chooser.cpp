// The accent cycles.
#include "keyboard/accent_chooser.h"

namespace keyboard {

void accent_chooser(Program&) {}

}  // namespace keyboard
