// A signal as a file descriptor: readable once the signal came, so a poll loop takes
// it up in its own time (a resized terminal, a child that ended) rather than a
// handler. One object per signal at a time.
#pragma once

namespace terminal {

class SignalPipe {
public:
    // Installs the handler (with SA_RESTART and the extra sigaction flags given).
    // Throws std::system_error when the pipe cannot be made (no descriptors left).
    explicit SignalPipe(int signal_number, int extra_flags = 0);
    ~SignalPipe();  // gives the old handler back
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    int fd() const { return read_fd_; }
    bool take();  // empties the descriptor; whether the signal came since
    // Makes the descriptor readable as the signal would; async-signal-safe, so that
    // another signal's handler may pass its news on.
    void note() const;

private:
    int signal_number_;
    int read_fd_ = -1;
};

}  // namespace terminal
