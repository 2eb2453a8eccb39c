// Raw mode, the alternate screen and their undoing, also from signal handlers.
#include "host/terminal_mode.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "host/terminal_screen.h"

namespace host {
namespace {

constexpr char ENTER_SCREEN[] = "\x1b[?1049h\x1b[?25l";
constexpr char LEAVE_SCREEN[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

constexpr std::array<int, 7> HANDLED_SIGNALS = {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE};

// What restore_terminal needs; plain data, so that a signal handler may read it.
struct Taken {
    int in_fd = -1;
    int out_fd = -1;
    termios saved{};
    volatile std::sig_atomic_t held = 0;  // the terminal is ours and not yet given back
    std::array<struct sigaction, HANDLED_SIGNALS.size()> old_actions{};
    struct sigaction old_resize_action {};
    std::array<int, 2> resize_pipe = {-1, -1};
};
Taken taken;

void write_all(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void give_back_and_reraise(int signal_number) {
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void note_resize(int) {
    int saved_errno = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(taken.resize_pipe[1], &byte, 1);
    errno = saved_errno;
}

void install_handlers() {
    struct sigaction action {};
    action.sa_handler = give_back_and_reraise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < HANDLED_SIGNALS.size(); ++i)
        sigaction(HANDLED_SIGNALS[i], &action, &taken.old_actions[i]);
    struct sigaction resize {};
    resize.sa_handler = note_resize;
    resize.sa_flags = SA_RESTART;
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &taken.old_resize_action);
}

void remove_handlers() {
    for (std::size_t i = 0; i < HANDLED_SIGNALS.size(); ++i)
        sigaction(HANDLED_SIGNALS[i], &taken.old_actions[i], nullptr);
    sigaction(SIGWINCH, &taken.old_resize_action, nullptr);
}

termios raw_mode(termios mode) {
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

TerminalMode::TerminalMode(int in_fd, int out_fd) {
    if (::pipe2(taken.resize_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) taken.resize_pipe = {-1, -1};
    taken.in_fd = in_fd;
    taken.out_fd = out_fd;
    if (::tcgetattr(in_fd, &taken.saved) != 0) return;
    install_handlers();
    taken.held = 1;
    termios raw = raw_mode(taken.saved);
    ::tcsetattr(in_fd, TCSAFLUSH, &raw);
    write_all(out_fd, ENTER_SCREEN, sizeof ENTER_SCREEN - 1);
}

TerminalMode::~TerminalMode() {
    bool had_terminal = is_terminal();
    restore_terminal();
    if (had_terminal) remove_handlers();
    for (int& fd : taken.resize_pipe)
        if (fd >= 0) ::close(fd);
    taken.resize_pipe = {-1, -1};
}

bool TerminalMode::is_terminal() const { return taken.held != 0; }

int TerminalMode::resize_fd() const { return taken.resize_pipe[0]; }

bool TerminalMode::take_resize() {
    char bytes[64];
    bool resized = false;
    while (::read(taken.resize_pipe[0], bytes, sizeof bytes) > 0) resized = true;
    return resized;
}

void restore_terminal() {
    if (!taken.held) return;
    taken.held = 0;
    write_all(taken.out_fd, LEAVE_SCREEN, sizeof LEAVE_SCREEN - 1);
    ::tcsetattr(taken.in_fd, TCSANOW, &taken.saved);
}

void write_to_terminal(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace host
