// Starting dravimol on the test rig as a person would at the DOS prompt. Header only:
// a test that uses it links the resident library.
#pragma once

#include "resident/startup.h"
#include "support/rig.h"

namespace resident_rig {

// Starts the program; Enter answers its introduction screen.
inline void start_program(rig::Rig& rig, Program& program) {
    rig.queue("Enter");
    rig.start([&rig, &program] { resident::start_up(program); });
}

}  // namespace resident_rig
