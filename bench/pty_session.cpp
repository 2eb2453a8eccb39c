// Running a program on a pseudo-terminal and reading its output with deadlines.
#include "pty_session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A deadline already passed reads as 0 rather than a negative count, which poll would take as
// waiting without end; read_until stops on that 0.
int ms_left(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, int rows, int cols) {
    // winsize lists rows before columns, so the program starts on a terminal of rows by cols, 25
    // by 80 by default.
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    pid_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::setenv("TERM", "xterm-256color", 1);
        ::execvp(args[0], args.data());
        // Reached only when execvp fails.
        _exit(127);
    }
    // Programs started later must not hold this terminal open.
    ::fcntl(terminal_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
    ::kill(pid_, SIGHUP);
    ::close(terminal_);
    ::waitpid(pid_, nullptr, 0);
}

void PtySession::send(std::string_view bytes) {
    // write may take only part of the bytes; the loop sends the rest, and a write of none counts
    // as a closed terminal.
    while (!bytes.empty()) {
        ssize_t n = ::write(terminal_, bytes.data(), bytes.size());
        if (n <= 0) throw std::runtime_error("the terminal closed");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PtySession::read_some(std::string& seen, int wait_ms) {
    pollfd fd{terminal_, POLLIN, 0};
    // A time-out and a poll failure both return false with seen unchanged; read runs only after
    // poll reports input.
    if (::poll(&fd, 1, wait_ms) <= 0) return false;
    char bytes[65536];
    ssize_t n = ::read(terminal_, bytes, sizeof bytes);
    if (n <= 0) throw std::runtime_error("the terminal closed");
    seen.append(bytes, static_cast<std::size_t>(n));
    return true;
}

bool PtySession::read_until(std::string_view text, int deadline_ms) {
    // Only output from this call on is searched; each pass waits just the time left, so with 20000
    // ms and 19950 spent the last wait is 50 ms.
    auto deadline = Clock::now() + std::chrono::milliseconds(deadline_ms);
    std::string seen;
    while (seen.find(text) == std::string::npos) {
        int left = ms_left(deadline);
        if (left == 0) return false;
        read_some(seen, left);
    }
    return true;
}

bool PtySession::read_any(int deadline_ms) {
    std::string seen;
    return read_some(seen, deadline_ms);
}

void PtySession::read_until_quiet(int quiet_ms) {
    std::string seen;
    while (read_some(seen, quiet_ms)) seen.clear();
}

}  // namespace bench
