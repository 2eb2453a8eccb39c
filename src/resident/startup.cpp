// The start-up sequence.
#include "resident/startup.h"

#include "config/dictionary_selection.h"
#include "config/install_directory.h"
#include "config/settings_file.h"
#include "program/program.h"

namespace resident {

void start_up(Program& program) {
    config::find_install_drive(program);
    config::copy_drive_to_slots(program);
    config::build_file_set(program);
    config::ListEntry active = config::read_settings(program);
    config::trim_blanks(active.data());
    config::select_dictionary(program, active.data());
}

}  // namespace resident
