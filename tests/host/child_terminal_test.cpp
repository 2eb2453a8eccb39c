// Programs on a pseudo-terminal: their output on the screen, keys and the screen's
// replies back to them, and their exit status.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>

#include <poll.h>

#include "host/child_terminal.h"
#include "screen_text.h"

namespace {

using namespace std::chrono_literals;
using test_support::row_text;

// Generous: the machine may be busy; a passing run takes a fraction of it.
constexpr auto DEADLINE = 20s;

host::ChildCommand shell_command(std::string script, std::vector<std::pair<std::string, std::string>> env = {}) {
    return {{"sh", "-c", std::move(script)}, std::move(env)};
}

std::string screen_text(const host::ChildTerminal& child) {
    std::string text;
    for (int row = 0; row < terminal::FRAME_ROWS; ++row) text += row_text(child.screen().frame(), row) + '\n';
    return text;
}

// Reads the child's output until `done` or the deadline; true when done.
bool read_until(host::ChildTerminal& child, const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + DEADLINE;
    bool open = true;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{child.output_fd(), POLLIN, 0};
        if (open && poll(&fd, 1, 50) > 0) open = child.read_output();
        if (!open) poll(nullptr, 0, 10);  // only the exit is left to wait for
    }
    return done();
}

TEST(ChildTerminal, ShowsOutputAndGivesTheExitStatus) {
    struct Case {
        const char* script;
        const char* first_row;
        int status;
    };
    const Case cases[] = {
        {"printf hello; exit 3", "hello", 3},
        {"printf bye; kill -TERM $$", "bye", 128 + 15},
    };
    for (const Case& c : cases) {
        host::ChildTerminal child(shell_command(c.script));
        EXPECT_TRUE(read_until(child, [&] { return child.reap().has_value(); })) << c.script;
        // What the child wrote before it ended is still there to read.
        while (child.read_output()) poll(nullptr, 0, 10);
        EXPECT_EQ(row_text(child.screen().frame(), 0), c.first_row) << c.script;
        EXPECT_EQ(child.reap(), c.status) << c.script;
        EXPECT_FALSE(child.read_output()) << c.script;
    }
}

TEST(ChildTerminal, RunsOnAnXtermOf80By25WithTheGivenEnvironment) {
    host::ChildTerminal child(
        shell_command("printf '%s %s ' \"$TERM\" \"$GREETING\"; stty size", {{"GREETING", "hi"}}));
    EXPECT_TRUE(read_until(child, [&] { return row_text(child.screen().frame(), 0).ends_with("25 80"); }))
        << screen_text(child);
    EXPECT_EQ(row_text(child.screen().frame(), 0), "xterm-256color hi 25 80");
}

TEST(ChildTerminal, KeysReachTheChild) {
    host::ChildTerminal child({{"cat"}, {}});
    child.send_key(0x1E61, U'a');
    child.send_key(0x1C0D, 0);
    // The terminal echoes the line, then cat writes it back.
    EXPECT_TRUE(read_until(child, [&] { return row_text(child.screen().frame(), 1) == "a"; })) << screen_text(child);
    EXPECT_EQ(row_text(child.screen().frame(), 0), "a");
}

TEST(ChildTerminal, RepliesGoBackToTheChild) {
    // The child asks for the cursor position and shows the answer's bytes.
    host::ChildTerminal child(shell_command("stty raw -echo; printf '\\033[3;5H\\033[6n'; head -c 6 | od -An -tx1"));
    auto answered = [&] { return screen_text(child).find("1b 5b 33 3b 35 52") != std::string::npos; };
    EXPECT_TRUE(read_until(child, answered)) << screen_text(child);
}

TEST(ChildTerminal, HangingUpEndsTheChild) {
    host::ChildTerminal child({{"cat"}, {}});
    child.hang_up();
    EXPECT_FALSE(child.read_output());
    EXPECT_TRUE(read_until(child, [&] { return child.reap().has_value(); }));
    EXPECT_EQ(child.reap(), 128 + 1);  // SIGHUP
}

TEST(ChildTerminal, AProgramThatCannotRunIsAnError) {
    EXPECT_THROW(host::ChildTerminal({{"no-such-program-here"}, {}}), std::runtime_error);
}

TEST(ChildTerminal, UserShellIsTheShellVariableElseSh) {
    const char* saved = std::getenv("SHELL");
    std::string before = saved ? saved : "";
    setenv("SHELL", "/bin/bash", 1);
    EXPECT_EQ(host::user_shell().argv, std::vector<std::string>{"/bin/bash"});
    unsetenv("SHELL");
    EXPECT_EQ(host::user_shell().argv, std::vector<std::string>{"/bin/sh"});
    if (saved) setenv("SHELL", before.c_str(), 1);
}

}  // namespace
