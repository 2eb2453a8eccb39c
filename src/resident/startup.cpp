// The start-up sequence.
#include "resident/startup.h"

#include "program/program.h"

namespace resident {

void start_up(Program& program) {
    (void)program;
}

}  // namespace resident
