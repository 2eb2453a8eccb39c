// The self-pipe behind SignalPipe.
#include "terminal/signal_pipe.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace terminal {
namespace {

// The write end of each signal's pipe, and the handler found before it, by signal number.
std::array<volatile int, NSIG> write_fds = [] {
    // -1 marks a signal without a pipe; the destructor puts it back.
    std::array<volatile int, NSIG> fds{};
    for (auto& fd : fds) fd = -1;
    return fds;
}();
std::array<struct sigaction, NSIG> old_actions{};

// The handler: a byte into the signal's pipe.
void write_byte(int signal_number) {
    // errno is saved because the handler can interrupt code that is between a failing call and its
    // check of errno.
    int saved = errno;
    char byte = 1;
    // The write end is non-blocking, so a full pipe loses the byte rather than stalling the
    // handler, and take still finds the earlier bytes.
    [[maybe_unused]] ssize_t n = ::write(write_fds[static_cast<std::size_t>(signal_number)], &byte, 1);
    errno = saved;
}

}  // namespace

SignalPipe::SignalPipe(int signal_number, int extra_flags) : signal_number_(signal_number) {
    int fds[2];
    // The non-blocking read end lets take stop once the pipe is empty.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make the pipe for a signal");
    read_fd_ = fds[0];
    // The write end is stored before the handler is installed, so the handler never runs without
    // it.
    write_fds[static_cast<std::size_t>(signal_number)] = fds[1];
    struct sigaction action {};
    action.sa_handler = write_byte;
    // With SA_RESTART, calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART | extra_flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, &old_actions[static_cast<std::size_t>(signal_number)]);
}

SignalPipe::~SignalPipe() {
    if (read_fd_ < 0) return;
    auto at = static_cast<std::size_t>(signal_number_);
    ::sigaction(signal_number_, &old_actions[at], nullptr);
    ::close(write_fds[at]);
    write_fds[at] = -1;
    ::close(read_fd_);
}

void SignalPipe::note() const {
    // This writes the handler's byte, so the next take reports it as if the signal had come.
    if (read_fd_ >= 0) write_byte(signal_number_);
}

bool SignalPipe::take() {
    char bytes[64];
    bool came = false;
    while (read_fd_ >= 0 && ::read(read_fd_, bytes, sizeof bytes) > 0) came = true;
    return came;
}

}  // namespace terminal
