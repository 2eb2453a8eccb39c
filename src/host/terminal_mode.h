// The real terminal for the life of a program: raw mode and the alternate screen,
// given back exactly as found on every way out (normal end, SIGTERM, SIGHUP, SIGINT,
// and a crash), and the check that it is large enough for the 80 x 25 picture.
#pragma once

#include <string>
#include <string_view>

#include <termios.h>

#include "host/signal_pipe.h"
#include "host/terminal_screen.h"

namespace host {

// The size of the terminal on fd; {0, 0} when fd is no terminal.
TerminalSize terminal_size(int fd);

class TerminalMode {
public:
    // Takes the terminal of in_fd (keys) and out_fd (picture): saves its settings,
    // switches to raw mode and to the alternate screen. Installs handlers that give
    // the terminal back and then let the signal take its usual course: for SIGTERM,
    // SIGHUP and SIGINT, and for SIGSEGV, SIGBUS, SIGABRT and SIGFPE. A program that
    // wants to outlive SIGTERM, SIGHUP or SIGINT installs its own handlers afterwards
    // and calls restore_terminal() itself. One object at a time.
    TerminalMode(int in_fd, int out_fd);
    ~TerminalMode();  // gives the terminal back and the signal handlers found
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    bool is_terminal() const;  // false when in_fd is no terminal: nothing was changed

    // A file descriptor that becomes readable when the terminal was resized
    // (SIGWINCH); take_resize() empties it and tells whether it was.
    int resize_fd() const;
    bool take_resize();

private:
    SignalPipe resized_;
};

// How long a terminal that takes no bytes is waited for before a write gives up.
constexpr int TERMINAL_PATIENCE_MS = 2000;

// Writes all of bytes to the terminal on fd. A terminal that cannot take them at once
// (a descriptor set non-blocking) is waited for, as long as it keeps taking bytes;
// false when it took none for patience_ms, or failed: the rest was not written.
bool write_to_terminal(int fd, std::string_view bytes, int patience_ms = TERMINAL_PATIENCE_MS);

// Gives the terminal back as the running TerminalMode found it. Uses only
// async-signal-safe calls; does nothing without a TerminalMode, or when done already.
void restore_terminal();

}  // namespace host
