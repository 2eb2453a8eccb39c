// The child on its pseudo-terminal: its output into the screen, keys and the screen's
// replies back to it, and its end.
#include "host/child_terminal.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/pty_spawn.h"

namespace host {
namespace {

// Reading stops after this much so that a child that never stops writing cannot hold
// the host; the rest is still there on the next call.
constexpr std::size_t MOST_READ_AT_ONCE = 1 << 20;
constexpr std::size_t READ_CHUNK = 64 * 1024;
// How long a hung-up child has to end before it is killed.
constexpr auto HANG_UP_GRACE = std::chrono::milliseconds(500);

std::optional<int> shell_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return std::nullopt;
}

}  // namespace

ChildCommand user_shell() {
    const char* shell = std::getenv("SHELL");
    return ChildCommand{{shell != nullptr && *shell != '\0' ? shell : "/bin/sh"}, {}};
}

ChildTerminal::ChildTerminal(const ChildCommand& command, terminal::TerminalSize size) : screen_(size) {
    SpawnedChild child = spawn_on_pty(command, size.rows, size.cols);
    pid_ = child.pid;
    master_fd_ = child.master_fd;
}

ChildTerminal::~ChildTerminal() {
    hang_up();
    auto deadline = std::chrono::steady_clock::now() + HANG_UP_GRACE;
    while (!reap() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (exit_status_) return;
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int ChildTerminal::output_fd() const { return master_fd_; }

void ChildTerminal::resize(terminal::TerminalSize size) {
    if (size == screen_.size()) return;
    screen_.resize(size);
    if (master_fd_ < 0) return;
    winsize window{};
    window.ws_row = static_cast<unsigned short>(size.rows);
    window.ws_col = static_cast<unsigned short>(size.cols);
    ::ioctl(master_fd_, TIOCSWINSZ, &window);  // the kernel tells the child with SIGWINCH
}

bool ChildTerminal::read_output() {
    if (master_fd_ < 0) return false;
    // The terminal gives a few KiB a read; the screen takes them in pieces as large as
    // the buffer, so that more of a flood of text scrolls away unseen (scrolled_text.h).
    char buffer[READ_CHUNK];
    std::size_t filled = 0;
    bool open = true;
    for (std::size_t total = 0; total < MOST_READ_AT_ONCE;) {
        ssize_t got = read(master_fd_, buffer + filled, sizeof buffer - filled);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            total += static_cast<std::size_t>(got);
            if (filled == sizeof buffer) screen_.feed({buffer, std::exchange(filled, 0)});
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);  // else end of file, or EIO once closed
        break;
    }
    if (filled > 0) screen_.feed({buffer, filled});
    if (!open) return false;
    send_bytes(screen_.take_replies());
    return true;
}

void ChildTerminal::send_key(pc::KeyCode key, char32_t character) { send_bytes(screen_.key_bytes(key, character)); }

void ChildTerminal::send_bytes(std::string_view bytes) {
    pending_input_.append(bytes);
    while (master_fd_ >= 0 && !pending_input_.empty()) {
        ssize_t put = write(master_fd_, pending_input_.data(), pending_input_.size());
        if (put > 0) {
            pending_input_.erase(0, static_cast<std::size_t>(put));
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        // The child's input is full: the rest goes with the next bytes for it. Or
        // the child's side is closed: nobody will read them.
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        pending_input_.clear();
    }
}

std::optional<int> ChildTerminal::reap() {
    if (exit_status_ || pid_ < 0) return exit_status_;
    int status = 0;
    pid_t got;
    do got = waitpid(pid_, &status, WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got == pid_) exit_status_ = shell_status(status);
    return exit_status_;
}

void ChildTerminal::hang_up() {
    if (!exit_status_ && pid_ > 0) {
        kill(-pid_, SIGHUP);
        kill(-pid_, SIGCONT);  // a stopped job must run to see the hang-up
    }
    if (master_fd_ >= 0) {
        close(master_fd_);
        master_fd_ = -1;
    }
}

}  // namespace host
