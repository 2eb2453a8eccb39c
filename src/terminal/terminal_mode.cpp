// Raw mode, the alternate screen and their undoing, also from signal handlers.
#include "terminal/terminal_mode.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/terminal_screen.h"

namespace terminal {
namespace {

// The alternate screen without a cursor; the title kept for the way back (xterm's
// title stack), where the terminal's own cursor style comes back too.
constexpr char ENTER_SCREEN[] = "\x1b[22;0t\x1b[?1049h\x1b[?25l";
constexpr char LEAVE_SCREEN[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l\x1b[23;0t";

// Who has the terminal now.
enum Holder : std::sig_atomic_t {
    NOBODY,   // no TerminalMode, or it gave the terminal back for good
    PROGRAM,  // raw mode and the alternate screen, the kept mode on
    STOPPED,  // given back while the program is stopped: taken again when it goes on
};

// Bytes prepared for a signal handler to write.
struct PreparedBytes {
    std::array<char, MODE_BYTES> bytes{};
    std::size_t size = 0;
    void set(std::string_view text) {
        if (text.size() > bytes.size()) std::abort();  // a mode switch longer than any terminal's
        std::memcpy(bytes.data(), text.data(), text.size());
        size = text.size();
    }
    std::string_view view() const { return {bytes.data(), size}; }
};

// What the signal handlers need; plain data, so that they may read it.
struct Taken {
    int in_fd = -1;
    int out_fd = -1;
    termios saved{};
    termios raw{};
    volatile std::sig_atomic_t holder = NOBODY;
    volatile std::sig_atomic_t mode_kept = 0;
    PreparedBytes mode_on;
    PreparedBytes mode_off;
    const SignalPipe* redraw = nullptr;
    struct sigaction found_stop {};
    struct sigaction found_continue {};
};
Taken taken;

termios raw_mode(termios mode) {
    mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    mode.c_cflag = (mode.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

// The terminal as found: the kept mode off, the main screen, the cursor, the settings.
void give_back() {
    if (taken.mode_kept) write_to_terminal(taken.out_fd, taken.mode_off.view());
    write_to_terminal(taken.out_fd, LEAVE_SCREEN);
    ::tcsetattr(taken.in_fd, TCSANOW, &taken.saved);
}

// The terminal as the program uses it; the picture is drawn again whole.
void take_again() {
    taken.holder = PROGRAM;  // before anything that may stop the program again
    ::tcsetattr(taken.in_fd, TCSANOW, &taken.raw);
    write_to_terminal(taken.out_fd, ENTER_SCREEN);
    if (taken.mode_kept) write_to_terminal(taken.out_fd, taken.mode_on.view());
    if (taken.redraw) taken.redraw->note();
}

// Stops the program as SIGTSTP's own action does; returns once it goes on.
void stop_now() {
    struct sigaction stop {};
    struct sigaction ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGTSTP, &stop, &ours);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::raise(SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);  // the pending stop takes effect here
    ::sigaction(SIGTSTP, &ours, nullptr);
}

void give_back_and_stop(int) {
    int saved_errno = errno;
    if (taken.holder == PROGRAM) {
        give_back();
        taken.holder = STOPPED;
    }
    stop_now();
    // SIGCONT took the terminal again; a process group no shell waits for is not
    // stopped at all, and takes it again here.
    if (taken.holder == STOPPED) take_again();
    errno = saved_errno;
}

void take_again_on_continue(int) {
    int saved_errno = errno;
    if (taken.holder == STOPPED) {
        take_again();
    } else if (taken.holder == PROGRAM) {
        // Stopped by SIGSTOP, which no handler sees: the shell may have set its own
        // modes meanwhile and written over the picture.
        ::tcsetattr(taken.in_fd, TCSANOW, &taken.raw);
        if (taken.redraw) taken.redraw->note();
    }
    errno = saved_errno;
}

// SIGTSTP and SIGCONT while the terminal is held; a stop found ignored stays ignored.
void install_stop_handlers() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTSTP, nullptr, &taken.found_stop);
    if (taken.found_stop.sa_handler != SIG_IGN) {
        action.sa_handler = give_back_and_stop;
        ::sigaction(SIGTSTP, &action, nullptr);
    }
    action.sa_handler = take_again_on_continue;
    ::sigaction(SIGCONT, &action, &taken.found_continue);
}

void remove_stop_handlers() {
    ::sigaction(SIGTSTP, &taken.found_stop, nullptr);
    ::sigaction(SIGCONT, &taken.found_continue, nullptr);
}

// Waits until fd takes bytes again; false when it took none for patience_ms.
bool await_room(int fd, int patience_ms) {
    pollfd writable{fd, POLLOUT, 0};
    int ready;
    do ready = ::poll(&writable, 1, patience_ms);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (writable.revents & POLLOUT) != 0;
}

}  // namespace

TerminalSize terminal_size(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

TerminalMode::TerminalMode(int in_fd, int out_fd) : redraw_(SIGWINCH) {
    taken.in_fd = in_fd;
    taken.out_fd = out_fd;
    taken.mode_kept = 0;
    taken.redraw = &redraw_;
    if (::tcgetattr(in_fd, &taken.saved) != 0) return;
    taken.raw = raw_mode(taken.saved);
    taken.holder = PROGRAM;
    install_stop_handlers();
    ::tcsetattr(in_fd, TCSAFLUSH, &taken.raw);
    write_to_terminal(out_fd, ENTER_SCREEN);
}

TerminalMode::~TerminalMode() {
    bool had_terminal = is_terminal();
    restore_terminal();
    if (had_terminal) remove_stop_handlers();
    taken.redraw = nullptr;
}

bool TerminalMode::is_terminal() const { return taken.holder != NOBODY; }

void TerminalMode::keep_mode(std::string_view on, std::string_view off) {
    if (!is_terminal()) return;
    taken.mode_on.set(on);
    taken.mode_off.set(off);
    taken.mode_kept = 1;
    write_to_terminal(taken.out_fd, on);
}

void TerminalMode::drop_mode() {
    if (!taken.mode_kept) return;
    taken.mode_kept = 0;
    if (taken.holder == PROGRAM) write_to_terminal(taken.out_fd, taken.mode_off.view());
}

int TerminalMode::redraw_fd() const { return redraw_.fd(); }

bool TerminalMode::take_redraw() { return redraw_.take(); }

void restore_terminal() {
    std::sig_atomic_t holder = taken.holder;
    taken.holder = NOBODY;
    if (holder == PROGRAM) give_back();
    taken.mode_kept = 0;
}

// Only write(2) and poll(2): restore_terminal uses it from signal handlers.
bool write_to_terminal(int fd, std::string_view bytes, int patience_ms) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!await_room(fd, patience_ms)) return false;
            continue;
        }
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace terminal
