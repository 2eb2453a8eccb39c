// The terminal for the life of a program, on a pseudo-terminal: raw mode and the
// alternate screen, and the terminal given back as found, also when a signal ends
// the program; frames written whole to a terminal that takes them slowly.
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/terminal_mode.h"

namespace {

// Opens a pseudo-terminal of 25 rows and 80 columns. The code under test gets the slave; the test
// reads what was written from the master, which is non-blocking so output() stops when nothing is
// left. found keeps the slave's mode at opening for as_found().
struct Pty {
    Pty() {
        winsize size{25, 80, 0, 0};
        EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        ::tcgetattr(slave, &found);
    }
    ~Pty() {
        ::close(master);
        ::close(slave);
    }
    std::string output() const {
        std::string bytes;
        char buffer[512];
        // The loop ends when read returns 0, or -1 once nothing is buffered on the non-blocking
        // master. It never waits for more.
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    }
    termios now() const {
        termios mode{};
        ::tcgetattr(slave, &mode);
        return mode;
    }
    bool as_found() const {
        termios mode = now();
        // Only the four flag words are compared; c_cc and the line speeds are not checked.
        return mode.c_iflag == found.c_iflag && mode.c_oflag == found.c_oflag && mode.c_lflag == found.c_lflag &&
               mode.c_cflag == found.c_cflag;
    }
    int master = -1;
    int slave = -1;
    termios found{};
};

// TerminalMode holds raw mode and the alternate screen for its lifetime and restores both when
// destroyed at the end of the inner block. take_resize reports one SIGWINCH once, then clears.
TEST(TerminalMode, RawForItsLifeAndGivenBackAsFound) {
    Pty pty;
    {
        host::TerminalMode mode(pty.slave, pty.slave);
        ASSERT_TRUE(mode.is_terminal());
        termios raw = pty.now();
        EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(raw.c_oflag & OPOST, 0u);
        EXPECT_FALSE(mode.take_resize());
        // std::raise runs the handler before it returns, so the flag is already set when the next
        // line checks it.
        std::raise(SIGWINCH);
        EXPECT_TRUE(mode.take_resize());
        EXPECT_FALSE(mode.take_resize());
    }
    EXPECT_TRUE(pty.as_found());
    std::string output = pty.output();
    EXPECT_LT(output.find("\x1b[?1049h"), output.find("\x1b[?1049l")) << "the alternate screen, then back";
}

TEST(TerminalMode, GivenBackWhenASignalEndsTheProgram) {
    // Each signal is raised in a forked child, so the test process survives. The parent checks
    // that the child died of that very signal, with the mode restored and the alternate screen
    // left.
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGBUS, SIGABRT, SIGFPE}) {
        SCOPED_TRACE(strsignal(signal_number));
        Pty pty;
        pid_t child = ::fork();
        if (child == 0) {
            // A zero core limit keeps the signals that dump core from writing a core file.
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            host::TerminalMode mode(pty.slave, pty.slave);
            std::raise(signal_number);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the signal still ends the program";
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_TRUE(pty.as_found());
        EXPECT_NE(pty.output().find("\x1b[?1049l"), std::string::npos);
    }
}

// A terminal that cannot take a frame at once: a non-blocking pipe of one page.
struct SlowTerminal {
    // Both ends of the pipe are non-blocking, and F_SETPIPE_SZ asks for a one-page buffer. A 256
    // KiB frame then cannot go in one write, and the writer has to wait for the reader.
    SlowTerminal() {
        EXPECT_EQ(::pipe2(fds, O_NONBLOCK), 0);
        ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
    }
    ~SlowTerminal() {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    // Everything written until the writer closes its end.
    std::string read_all() const {
        std::string bytes;
        char buffer[1024];
        for (;;) {
            pollfd readable{fds[0], POLLIN, 0};
            // Gives up after five seconds with no data, or on a poll error, so a writer that never
            // closes cannot hang the test.
            if (::poll(&readable, 1, 5000) <= 0) break;
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            // Zero means the write end was closed. A negative result, such as EAGAIN, goes back to
            // poll.
            if (n == 0) break;
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }
    int fds[2] = {-1, -1};
};

// Cursor moves to rows 1 to 25, each followed by a counter, until the frame reaches 256 KiB. The
// counters make every piece differ, so a lost or reordered chunk breaks the comparison.
std::string large_frame() {
    std::string frame;
    for (int i = 0; frame.size() < 256 * 1024; ++i)
        frame += "\x1b[" + std::to_string(i % 25 + 1) + ";1H" + std::to_string(i);
    return frame;
}

TEST(WriteToTerminal, AFrameIsWrittenWholeWhileTheTerminalTakesIt) {
    SlowTerminal terminal;
    const std::string frame = large_frame();
    // The reader runs on its own thread so the pipe drains while write_to_terminal waits.
    auto received = std::async(std::launch::async, [&terminal] { return terminal.read_all(); });
    EXPECT_TRUE(host::write_to_terminal(terminal.fds[1], frame));
    ::close(terminal.fds[1]);
    // The reader gets end of file from the close above, and -1 keeps the destructor from closing
    // the descriptor again.
    terminal.fds[1] = -1;
    EXPECT_TRUE(received.get() == frame) << "every byte, in order";
}

TEST(WriteToTerminal, ATerminalThatTakesNothingIsWaitedForBoundedly) {
    SlowTerminal terminal;
    // Nobody reads, so the pipe stays full after its first page. With the wait bounded by the last
    // argument, write_to_terminal has to give up and return false.
    EXPECT_FALSE(host::write_to_terminal(terminal.fds[1], large_frame(), 50));
}

TEST(TerminalSize, SmallerThanTheScreenGetsAMessage) {
    Pty pty;
    struct Case {
        unsigned short rows, cols;
        bool fits;
    };
    // The window size is set on the master and read through the slave. Being one row or one column
    // short of 25 x 80 is enough to fail.
    for (Case c : {Case{25, 80, true}, Case{24, 80, false}, Case{25, 79, false}, Case{50, 132, true}}) {
        winsize size{c.rows, c.cols, 0, 0};
        ::ioctl(pty.master, TIOCSWINSZ, &size);
        host::TerminalSize seen = host::terminal_size(pty.slave);
        EXPECT_EQ(seen.rows, c.rows);
        EXPECT_EQ(host::fits_screen(seen), c.fits) << c.rows << "x" << c.cols;
    }
    // The message states the size as columns x rows, so rows 20 and columns 60 appear as "60 x
    // 20".
    std::string message = host::too_small_message("disknote", {20, 60});
    EXPECT_NE(message.find("at least 80 x 25."), std::string::npos);
    EXPECT_NE(message.find("60 x 20"), std::string::npos);
}

}  // namespace
