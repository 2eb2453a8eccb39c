// Raw mode, the alternate screen and their undoing, also from signal handlers.
#include "host/terminal_mode.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "host/terminal_screen.h"

namespace host {
namespace {

// Switches to the alternate screen (1049 h) and hides the cursor; leaving resets the attributes,
// shows the cursor and then leaves the alternate screen, so the primary screen comes back in the
// terminal's own colours.
constexpr char ENTER_SCREEN[] = "\x1b[?1049h\x1b[?25l";
constexpr char LEAVE_SCREEN[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// The signals whose default action ends the program. SIGWINCH is not among them: it goes to the
// resize pipe.
constexpr std::array<int, 7> HANDLED_SIGNALS = {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE};

// What restore_terminal needs; plain data, so that a signal handler may read it.
struct Taken {
    int in_fd = -1;
    int out_fd = -1;
    termios saved{};
    // Set only after the handlers are in place. restore_terminal clears it first, so a signal
    // arriving during the restore finds nothing more to give back.
    volatile std::sig_atomic_t held = 0;  // the terminal is ours and not yet given back
    std::array<struct sigaction, HANDLED_SIGNALS.size()> old_actions{};
};
Taken taken;

// Gives the terminal back, then lets the signal end the process as it would have. The signal stays
// blocked while its handler runs, so the raised one arrives, with the default action, when the
// handler returns.
void give_back_and_reraise(int signal_number) {
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void install_handlers() {
    struct sigaction action {};
    action.sa_handler = give_back_and_reraise;
    sigemptyset(&action.sa_mask);
    // Each old action is kept at the signal's index, so remove_handlers puts every one back where
    // it was.
    for (std::size_t i = 0; i < HANDLED_SIGNALS.size(); ++i)
        sigaction(HANDLED_SIGNALS[i], &action, &taken.old_actions[i]);
}

void remove_handlers() {
    for (std::size_t i = 0; i < HANDLED_SIGNALS.size(); ++i)
        sigaction(HANDLED_SIGNALS[i], &taken.old_actions[i], nullptr);
}

// Waits until fd takes bytes again; false when it took none for patience_ms.
bool await_room(int fd, int patience_ms) {
    pollfd writable{fd, POLLOUT, 0};
    int ready;
    do ready = ::poll(&writable, 1, patience_ms);
    while (ready < 0 && errno == EINTR);
    // POLLERR or POLLHUP without POLLOUT counts as no room, as does a timeout.
    return ready > 0 && (writable.revents & POLLOUT) != 0;
}

termios raw_mode(termios mode) {
    // Keys reach the program byte for byte: no CR and LF translation, no XON/XOFF, no echo, no
    // line editing, and Ctrl-C arrives as a byte instead of SIGINT. VMIN 1 and VTIME 0 make a read
    // return as soon as one byte is there.
    mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    mode.c_cflag = (mode.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

}  // namespace

TerminalSize terminal_size(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

TerminalMode::TerminalMode(int in_fd, int out_fd) : resized_(SIGWINCH) {
    taken.in_fd = in_fd;
    taken.out_fd = out_fd;
    // Not a terminal: held stays 0, so nothing is changed, no handlers are installed, and the
    // destructor undoes nothing.
    if (::tcgetattr(in_fd, &taken.saved) != 0) return;
    install_handlers();
    taken.held = 1;
    termios raw = raw_mode(taken.saved);
    ::tcsetattr(in_fd, TCSAFLUSH, &raw);
    write_to_terminal(out_fd, ENTER_SCREEN);
}

TerminalMode::~TerminalMode() {
    // Read before restore_terminal clears held: handlers are removed only when they were
    // installed.
    bool had_terminal = is_terminal();
    restore_terminal();
    if (had_terminal) remove_handlers();
}

bool TerminalMode::is_terminal() const { return taken.held != 0; }

int TerminalMode::resize_fd() const { return resized_.fd(); }

bool TerminalMode::take_resize() { return resized_.take(); }

void restore_terminal() {
    if (!taken.held) return;
    taken.held = 0;
    write_to_terminal(taken.out_fd, LEAVE_SCREEN);
    ::tcsetattr(taken.in_fd, TCSANOW, &taken.saved);
}

// Only write(2) and poll(2): restore_terminal uses it from signal handlers.
bool write_to_terminal(int fd, std::string_view bytes, int patience_ms) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A partial write only advances done; the loop writes the rest.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!await_room(fd, patience_ms)) return false;
            continue;
        }
        // A write of 0 bytes is taken as a failure, so the loop cannot spin.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace host
