// A program run in a pseudo-terminal and the screen it draws there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "host/virtual_screen.h"

namespace host {

struct ChildCommand {
    std::vector<std::string> argv;                         // argv[0] looked up in PATH
    std::vector<std::pair<std::string, std::string>> env;  // set in the child's environment
};

// The user's shell: $SHELL, else /bin/sh.
ChildCommand user_shell();

class ChildTerminal {
public:
    // Starts the command on a new pseudo-terminal of that size, with
    // TERM=xterm-256color. Throws std::runtime_error when it cannot.
    explicit ChildTerminal(const ChildCommand& command,
                           terminal::TerminalSize size = {terminal::FRAME_ROWS, terminal::FRAME_COLUMNS});
    ~ChildTerminal();  // hangs up on a child still running
    ChildTerminal(const ChildTerminal&) = delete;
    ChildTerminal& operator=(const ChildTerminal&) = delete;

    int output_fd() const;  // readable when the child wrote something (or hung up)
    // The terminal resized: its screen, and the child told.
    void resize(terminal::TerminalSize size);
    // Reads what the child wrote, without blocking, and feeds it to the screen; sends
    // the screen's replies back. False once the terminal was closed on the child's side.
    bool read_output();

    VirtualScreen& screen() { return screen_; }
    const VirtualScreen& screen() const { return screen_; }

    // Keys and text for the child, as a terminal sends them.
    void send_key(pc::KeyCode key, char32_t character);
    void send_bytes(std::string_view bytes);

    pid_t pid() const { return pid_; }
    // The child's exit status once it has ended (as the shell gives it: a signal
    // number n as 128 + n); nothing while it runs. Does not block: call it when
    // SIGCHLD came.
    std::optional<int> reap();
    // Ends the session: SIGHUP to the child's process group, the terminal closed.
    void hang_up();

private:
    VirtualScreen screen_;
    int master_fd_ = -1;
    pid_t pid_ = -1;
    std::optional<int> exit_status_;
    std::string pending_input_;  // bytes for the child that its full input could not take yet
};

}  // namespace host
