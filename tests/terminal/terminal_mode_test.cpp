// The terminal for the life of a program, on a pseudo-terminal: raw mode and the
// alternate screen, and the terminal given back as found, also when a signal ends
// the program; frames written whole to a terminal that takes them slowly.
#include <gtest/gtest.h>

#include <chrono>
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

#include "terminal/ending_signals.h"
#include "terminal/terminal_mode.h"

namespace {

// Opens a pseudo-terminal pair sized 25 rows by 80 columns. The code under test gets the slave
// side as both its input and its output. The test reads what was written from the master side,
// which is made non-blocking so a read never waits. The slave's mode at opening is kept in
// `found`, so later checks can compare against it.
struct Pty {
    Pty() {
        winsize size{25, 80, 0, 0};
        // openpty takes the winsize as rows then columns. A failure is only recorded, so the test
        // goes on with both descriptors at -1.
        EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        ::tcgetattr(slave, &found);
    }
    ~Pty() {
        ::close(master);
        ::close(slave);
    }
    // Reads until read returns 0 or fails, which on the non-blocking master includes "nothing
    // pending yet". It returns what is buffered at this moment, or an empty string.
    std::string output() const {
        std::string bytes;
        char buffer[512];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    }
    // The slave's current mode. If tcgetattr fails, the mode stays all zero.
    termios now() const {
        termios mode{};
        ::tcgetattr(slave, &mode);
        return mode;
    }
    // Only the four flag words are compared; control characters and speeds are not checked.
    bool as_found() const {
        termios mode = now();
        return mode.c_iflag == found.c_iflag && mode.c_oflag == found.c_oflag && mode.c_lflag == found.c_lflag &&
               mode.c_cflag == found.c_cflag;
    }
    int master = -1;
    int slave = -1;
    termios found{};
};

// The outer terminal's bytes while a program holds it, with a kept mode.
constexpr char ENTER[] = "\x1b[22;0t\x1b[?1049h\x1b[?25l";  // title kept, the alternate screen, no cursor
constexpr char LEAVE[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l\x1b[23;0t";
constexpr char MODE_ON[] = "\x1b[>1u";
constexpr char MODE_OFF[] = "\x1b[<u";
// What the terminal should receive once a TerminalMode is built and keep_mode has been called: the
// enter bytes, then the kept mode.
const std::string TAKEN = std::string(ENTER) + MODE_ON;
// Giving back reverses the order of taking: the kept mode is undone before the leave bytes.
const std::string GIVEN_BACK = std::string(MODE_OFF) + LEAVE;

// What the terminal received so far, once it ends with `expected`; all of it when
// that does not come within the deadline.
std::string output_until(const Pty& pty, std::string& received, const std::string& expected) {
    // `received` keeps everything from earlier calls too, so each caller compares against the
    // whole history so far. Each poll waits at most 100 ms, and the loop stops after 10 s even if
    // `expected` never arrives.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!received.ends_with(expected) && std::chrono::steady_clock::now() < deadline) {
        pollfd readable{pty.master, POLLIN, 0};
        ::poll(&readable, 1, 100);
        received += pty.output();
    }
    return received;
}

// Raw here means line editing, echo and the signal keys are all off.
bool raw(const termios& mode) { return (mode.c_lflag & (ICANON | ECHO | ISIG)) == 0; }

TEST(TerminalMode, RawForItsLifeAndGivenBackAsFound) {
    Pty pty;
    {
        // The same descriptor serves as input and output, as a real terminal would.
        terminal::TerminalMode mode(pty.slave, pty.slave);
        ASSERT_TRUE(mode.is_terminal());
        EXPECT_TRUE(raw(pty.now()));
        EXPECT_EQ(pty.now().c_oflag & OPOST, 0u);
        EXPECT_FALSE(mode.take_redraw());
        // std::raise runs the handler before it returns, so the flag is already set on the next
        // line.
        std::raise(SIGWINCH);
        EXPECT_TRUE(mode.take_redraw()) << "resized: the whole picture";
        // take_redraw clears the flag it reports, so a second call without a new resize sees
        // nothing.
        EXPECT_FALSE(mode.take_redraw());
        mode.keep_mode(MODE_ON, MODE_OFF);
        // drop_mode writes MODE_OFF now, so the destructor writes only LEAVE and does not repeat
        // MODE_OFF.
        mode.drop_mode();
    }
    EXPECT_TRUE(pty.as_found());
    EXPECT_EQ(pty.output(), std::string(ENTER) + MODE_ON + MODE_OFF + LEAVE) << "a mode dropped is not undone again";
}

TEST(TerminalMode, GivenBackWhenASignalEndsTheProgram) {
    // Each ending signal is tried in its own child process, so the test process itself survives.
    for (int signal_number : terminal::ending_signals()) {
        SCOPED_TRACE(strsignal(signal_number));
        Pty pty;
        pid_t child = ::fork();
        if (child == 0) {
            // A zero core limit stops core-dumping signals from writing a core file.
            rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            terminal::TerminalMode mode(pty.slave, pty.slave);
            mode.keep_mode(MODE_ON, MODE_OFF);
            // If the signal did not end the child, it would reach _exit(0), and the WIFSIGNALED
            // check below would fail.
            std::raise(signal_number);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the signal still ends the program";
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_TRUE(pty.as_found());
        // The handler wrote GIVEN_BACK and restored the mode before the signal's default action
        // ended the child.
        EXPECT_EQ(pty.output(), TAKEN + GIVEN_BACK);
    }
}

TEST(TerminalMode, AnIgnoredSignalStaysIgnored) {
    Pty pty;
    pid_t child = ::fork();
    if (child == 0) {
        // An inherited SIG_IGN must survive the TerminalMode, so this raise has no effect.
        std::signal(SIGHUP, SIG_IGN);  // as nohup starts a program
        {
            terminal::TerminalMode mode(pty.slave, pty.slave);
            std::raise(SIGHUP);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child leaves the block normally, and the destructor gives the terminal back.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(pty.as_found());
}

// The program stopped by SIGTSTP, continued by SIGCONT, then ended by SIGTERM.
TEST(TerminalMode, GivenBackForAStopAndTakenAgainAfterIt) {
    constexpr char DRAWN[] = "[drawn]";
    Pty pty;
    pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);  // a process group its parent waits for: SIGTSTP stops it
        ::alarm(20);      // should the test go wrong
        terminal::TerminalMode mode(pty.slave, pty.slave);
        mode.keep_mode(MODE_ON, MODE_OFF);
        for (;;) {
            // The child sleeps until the mode's redraw descriptor becomes readable. It writes
            // DRAWN only when take_redraw confirms a redraw is due, which after SIGCONT should
            // mean the whole picture.
            pollfd redraw{mode.redraw_fd(), POLLIN, 0};
            if (::poll(&redraw, 1, -1) > 0 && mode.take_redraw()) terminal::write_to_terminal(pty.slave, DRAWN);
        }
    }
    std::string received;
    // Waiting for TAKEN makes sure the child's handlers and mode are in place before SIGTSTP is
    // sent.
    EXPECT_EQ(output_until(pty, received, TAKEN), TAKEN);

    ::kill(child, SIGTSTP);
    int status = 0;
    // WUNTRACED makes waitpid also return when the child stops, not only when it ends.
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(output_until(pty, received, GIVEN_BACK), TAKEN + GIVEN_BACK) << "given back before the stop";
    EXPECT_TRUE(pty.as_found());

    ::kill(child, SIGCONT);
    // After continuing, the mode writes TAKEN again and asks for a redraw, and that redraw
    // produces DRAWN.
    EXPECT_EQ(output_until(pty, received, DRAWN), TAKEN + GIVEN_BACK + TAKEN + DRAWN) << "taken again, drawn whole";
    EXPECT_TRUE(raw(pty.now()));

    ::kill(child, SIGTERM);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(output_until(pty, received, GIVEN_BACK), TAKEN + GIVEN_BACK + TAKEN + DRAWN + GIVEN_BACK);
    EXPECT_TRUE(pty.as_found());
}

// A terminal that cannot take a frame at once: a non-blocking pipe of one page.
struct SlowTerminal {
    // Both ends are non-blocking, and the pipe is shrunk to 4096 bytes so that a frame far larger
    // than that fills it at once. The return value of the size change is not checked.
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
            // Stops after 5 s with nothing readable; a failed read such as EAGAIN just loops
            // again.
            if (::poll(&readable, 1, 5000) <= 0) break;
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n == 0) break;
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }
    // fds[0] is the reading end and fds[1] the writing end.
    int fds[2] = {-1, -1};
};

// Builds at least 256 KiB of text. Each piece moves to row i % 25 + 1, column 1, and writes i in
// decimal; for example, i = 26 gives "\x1b[2;1H26".
std::string large_frame() {
    std::string frame;
    for (int i = 0; frame.size() < 256 * 1024; ++i)
        frame += "\x1b[" + std::to_string(i % 25 + 1) + ";1H" + std::to_string(i);
    return frame;
}

TEST(WriteToTerminal, AFrameIsWrittenWholeWhileTheTerminalTakesIt) {
    SlowTerminal terminal;
    const std::string frame = large_frame();
    // Draining on another thread while writing forces write_to_terminal to keep going through
    // short writes and a full pipe.
    auto received = std::async(std::launch::async, [&terminal] { return terminal.read_all(); });
    EXPECT_TRUE(terminal::write_to_terminal(terminal.fds[1], frame));
    ::close(terminal.fds[1]);
    // Closing the write end gives the reader end-of-file. Setting it to -1 keeps the destructor
    // from closing it a second time.
    terminal.fds[1] = -1;
    EXPECT_TRUE(received.get() == frame) << "every byte, in order";
}

TEST(WriteToTerminal, ATerminalThatTakesNothingIsWaitedForBoundedly) {
    SlowTerminal terminal;
    // Nothing reads, so the pipe fills after 4096 bytes. With the last argument bounding the wait,
    // the write must give up and report false.
    EXPECT_FALSE(terminal::write_to_terminal(terminal.fds[1], large_frame(), 50));
}

TEST(TerminalSize, SmallerThanTheScreenGetsAMessage) {
    Pty pty;
    struct Case {
        unsigned short rows, cols;
        bool fits;
    };
    // Fitting needs at least 25 rows and 80 columns: 24x80 and 25x79 fail, while 50x132 fits.
    for (Case c : {Case{25, 80, true}, Case{24, 80, false}, Case{25, 79, false}, Case{50, 132, true}}) {
        winsize size{c.rows, c.cols, 0, 0};
        ::ioctl(pty.master, TIOCSWINSZ, &size);
        terminal::TerminalSize seen = terminal::terminal_size(pty.slave);
        EXPECT_EQ(seen.rows, c.rows);
        EXPECT_EQ(terminal::fits_screen(seen), c.fits) << c.rows << "x" << c.cols;
    }
    // The size is given as rows then columns, but the message prints columns first: {20, 60} shows
    // as "60 x 20".
    std::string message = terminal::too_small_message("disknote", {20, 60});
    EXPECT_NE(message.find("at least 80 x 25."), std::string::npos);
    EXPECT_NE(message.find("60 x 20"), std::string::npos);
}

}  // namespace
