// The self-pipe behind ChildSignal.
#include "host/child_signal.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

// File-level state shared with the signal handler, so only one ChildSignal can work at a time.
int pipe_fds[2] = {-1, -1};
struct sigaction old_action {};

void on_child(int) {
    int saved = errno;
    char byte = 1;
    // The pipe is non-blocking, so when it is full the write fails rather than blocking the
    // handler; the bytes already waiting keep the descriptor readable.
    [[maybe_unused]] ssize_t n = ::write(pipe_fds[1], &byte, 1);
    errno = saved;
}

}  // namespace

ChildSignal::ChildSignal() {
    if (::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe for SIGCHLD");
    struct sigaction action {};
    action.sa_handler = on_child;
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGCHLD, &action, &old_action);
}

ChildSignal::~ChildSignal() {
    ::sigaction(SIGCHLD, &old_action, nullptr);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    pipe_fds[0] = pipe_fds[1] = -1;
}

int ChildSignal::fd() const { return pipe_fds[0]; }

void ChildSignal::take() {
    char bytes[64];
    // Reads until the non-blocking pipe is empty, so one take answers any number of SIGCHLDs that
    // came before it.
    while (::read(pipe_fds[0], bytes, sizeof bytes) > 0) {}
}

}  // namespace host
