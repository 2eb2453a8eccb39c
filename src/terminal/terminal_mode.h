// The real terminal for the life of a program: raw mode and the alternate screen,
// given back exactly as found on every way out (a normal end, any signal that ends
// the program, a crash) and for the time the program is stopped; and the check that
// it is large enough for the 80 x 25 picture.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <termios.h>

#include "terminal/ending_signals.h"
#include "terminal/signal_pipe.h"
#include "terminal/terminal_screen.h"

namespace terminal {

// The size of the terminal on fd; {0, 0} when fd is no terminal.
TerminalSize terminal_size(int fd);

// Gives the terminal back as the running TerminalMode found it. Uses only
// async-signal-safe calls; does nothing without a TerminalMode, or when done already.
void restore_terminal();

// The longest switch of a mode kept while the program holds the terminal.
constexpr std::size_t MODE_BYTES = 32;

class TerminalMode {
public:
    // Takes the terminal of in_fd (keys) and out_fd (picture): saves its settings,
    // switches to raw mode and to the alternate screen. While it holds the terminal,
    // a signal that ends the program gives it back first (see ending_signals.h);
    // SIGTSTP gives it back and stops the program, SIGCONT takes it again and asks for
    // the whole picture (redraw_fd). One object at a time.
    TerminalMode(int in_fd, int out_fd);
    ~TerminalMode();  // gives the terminal back, and the stop handlers found
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;

    bool is_terminal() const;  // false when in_fd is no terminal: nothing was changed

    // A mode of the terminal the program keeps while it holds it (the kitty keyboard
    // protocol): `on` is written now and whenever the terminal is taken again, `off`
    // first whenever it is given back. Up to MODE_BYTES each; one mode at a time.
    void keep_mode(std::string_view on, std::string_view off);
    void drop_mode();  // writes `off`: the mode is kept no longer

    // A file descriptor that becomes readable when the terminal's picture must be
    // drawn whole: it was resized (SIGWINCH), or taken again after a stop (SIGCONT).
    // take_redraw() empties it and tells whether it was.
    int redraw_fd() const;
    bool take_redraw();

private:
    SignalPipe redraw_;
    OnEndingSignal give_back_on_end_{restore_terminal};
};

// How long a terminal that takes no bytes is waited for before a write gives up.
constexpr int TERMINAL_PATIENCE_MS = 2000;

// Writes all of bytes to the terminal on fd. A terminal that cannot take them at once
// (a descriptor set non-blocking) is waited for, as long as it keeps taking bytes;
// false when it took none for patience_ms, or failed: the rest was not written.
bool write_to_terminal(int fd, std::string_view bytes, int patience_ms = TERMINAL_PATIENCE_MS);

}  // namespace terminal
