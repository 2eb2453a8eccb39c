// Where each subsystem finds its part of the program's state, and the dictionary store
// the configuration it reads.
#include "program/program.h"

#include "dictionary/active_dictionary.h"

pc::Pc& machine_of(Program& p) { return p.pc; }
const pc::Pc& machine_of(const Program& p) { return p.pc; }

namespace config {
Config& config_of(Program& p) { return p.config; }
const Config& config_of(const Program& p) { return p.config; }
}  // namespace config

namespace dictionary {
Store& store_of(Program& p) { return p.store; }
const Store& store_of(const Program& p) { return p.store; }

ActiveDictionary active_dictionary(const Program& p) {
    const config::FileSet& files = p.config.files;
    return {files.ndx_path.data(), files.sfx_path.data(), files.rec_path.data(), files.sbs_path.data(),
            p.config.cyrillic_set};
}
}  // namespace dictionary

namespace keyboard {
Keyboard& keyboard_of(Program& p) { return p.keyboard; }
const Keyboard& keyboard_of(const Program& p) { return p.keyboard; }
}  // namespace keyboard

namespace popup {
Popup& popup_of(Program& p) { return p.popup; }
const Popup& popup_of(const Program& p) { return p.popup; }
}  // namespace popup

namespace screen {
Screen& screen_of(Program& p) { return p.screen; }
const Screen& screen_of(const Program& p) { return p.screen; }
}  // namespace screen

namespace resident {
Resident& resident_of(Program& p) { return p.resident; }
const Resident& resident_of(const Program& p) { return p.resident; }
}  // namespace resident
