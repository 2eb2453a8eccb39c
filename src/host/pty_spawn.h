// Starting a program on a new pseudo-terminal, as the leader of its own session.
#pragma once

#include <sys/types.h>

#include "host/child_terminal.h"

namespace host {

struct SpawnedChild {
    pid_t pid = -1;
    int master_fd = -1;  // non-blocking, closed on exec
};

// Starts the command on a pseudo-terminal of that size with TERM=xterm-256color and
// the command's environment, its signals as a new program expects them. Throws
// std::runtime_error when the terminal cannot be made or the program cannot be run.
SpawnedChild spawn_on_pty(const ChildCommand& command, int rows, int cols);

}  // namespace host
