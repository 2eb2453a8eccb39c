// Latency of the terminal host, measured from outside as a terminal sees it. dravimol
// and tmux each run on a pseudo-terminal of 80 x 25 (or ROWS x COLS) with the same
// shell; samples of
// the two are interleaved (the machine is noisy):
//   - keystroke echo: a printable key written to the terminal until the shell's echo
//     of it comes back, in dravimol and in tmux;
//   - pop-up: the pop-up key's bytes until the window's frame comes back, with the
//     screen quiet before, and right after the shell printed something (a line written
//     to a background printer in the shell, its frame read back, then the key at once);
//   - a key inside the window: Down or Up, sent as soon as the window's frame came,
//     until the moved highlight comes back.
//   host_latency DRAVIMOL PROMPT [N [ROWS COLS]]
// DRAVIMOL_DRIVES and SHELL come from the environment; PROMPT is text the shell's
// prompt shows. Prints the median, the 95th percentile and the largest of each in ms,
// and dravimol's echo against tmux's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pty_session.h"

namespace {

using bench::PtySession;
using Clock = std::chrono::steady_clock;

constexpr char POPUP_KEY[] = "\x1b[24~";  // F12, the pop-up key's stand-in
constexpr char WINDOW_TITLE[] = "pop-up dictionary";
constexpr char DOWN[] = "\x1b[B";
constexpr char UP[] = "\x1b[A";
constexpr char ESC[] = "\x1b";
constexpr char BACKSPACE[] = "\x7f";
constexpr int QUIET_MS = 60;       // longer than a frame's turn: the screen is at rest
constexpr int DEADLINE_MS = 5000;  // a sample that takes longer failed

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void expect(bool came, const char* what) {
    if (!came) throw std::runtime_error(std::string("no ") + what);
}

struct Figures {
    double median, p95, max;
};

Figures figures(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    auto at = [&](double p) {
        return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.95), values.back()};
}

void print(const char* what, const std::vector<double>& ms, const char* goal) {
    Figures f = figures(ms);
    std::printf("%-40s median %6.2f ms  p95 %6.2f ms  max %7.2f ms  (%zu samples)%s\n", what, f.median, f.p95, f.max,
                ms.size(), goal);
}

// A printable key until its echo comes back; Backspace takes it away again.
double echo_ms(PtySession& terminal) {
    auto start = Clock::now();
    terminal.send("x");
    expect(terminal.read_until("x", DEADLINE_MS), "echo");
    double ms = ms_since(start);
    terminal.send(BACKSPACE);
    terminal.read_until_quiet(QUIET_MS);
    return ms;
}

// A shell in the background that prints each line written to a named pipe at the top
// right of the screen, the cursor left where it was; "q" ends it.
class ShellPrinter {
public:
    explicit ShellPrinter(PtySession& shell) {
        char folder[] = "/tmp/host-latency-XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("mkdtemp failed");
        folder_ = folder;
        pipe_ = folder_ + "/print";
        if (::mkfifo(pipe_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        // A read that comes back empty (a signal, say) is tried again; the loop ends
        // with the pipe.
        shell.send("( (while [ -p " + pipe_ + " ]; do read -r l < " + pipe_ +
                   " || continue; [ \"$l\" = q ] && break; printf '\\0337\\033[1;71H%s\\0338' \"$l\"; done) & )\r");
    }
    ~ShellPrinter() {
        // Not waiting for a printer that is gone: a pipe nobody reads will not open.
        for (int tries = 0; tries < 10; ++tries) {
            int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                [[maybe_unused]] ssize_t n = ::write(fd, "q\n", 2);
                ::close(fd);
                break;
            }
            ::usleep(50'000);
        }
        ::unlink(pipe_.c_str());
        ::rmdir(folder_.c_str());
    }
    void write_line(const std::string& line) {
        int fd = ::open(pipe_.c_str(), O_WRONLY);
        if (fd < 0) return;
        std::string text = line + "\n";
        [[maybe_unused]] ssize_t n = ::write(fd, text.data(), text.size());
        ::close(fd);
    }

private:
    std::string folder_;
    std::string pipe_;
};

struct PopupSamples {
    std::vector<double> quiet, after_print, key_in_window;
};

// Opens the window, moves its highlight with key, closes it.
void popup_sample(PtySession& host, const char* key, std::vector<double>& popup, std::vector<double>& in_window) {
    auto start = Clock::now();
    host.send(POPUP_KEY);
    expect(host.read_until(WINDOW_TITLE, DEADLINE_MS), "window");
    popup.push_back(ms_since(start));
    start = Clock::now();
    host.send(key);
    expect(host.read_any(DEADLINE_MS), "highlight moved");
    in_window.push_back(ms_since(start));
    host.send(ESC);
    host.read_until_quiet(QUIET_MS + 50);  // a lone Esc waits 50 ms for the rest of a key
}

PopupSamples popup_samples(PtySession& host, int runs) {
    ShellPrinter printer(host);
    host.read_until_quiet(300);
    host.send("the house");
    host.read_until_quiet(300);
    PopupSamples samples;
    for (int i = 0; i < runs; ++i) {
        popup_sample(host, DOWN, samples.quiet, samples.key_in_window);
        const char* marker = i % 2 ? "QQQQQQ" : "ZZZZZZ";
        printer.write_line(marker);
        expect(host.read_until(marker, DEADLINE_MS), "shell's print");
        popup_sample(host, UP, samples.after_print, samples.key_in_window);
    }
    return samples;
}

void start_dravimol(PtySession& host, const char* prompt) {
    host.read_until_quiet(500);
    host.send("\r");  // the introduction screen
    expect(host.read_until(prompt), "prompt of dravimol's shell");
    host.read_until_quiet(300);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: host_latency DRAVIMOL PROMPT [N [ROWS COLS]]\n", stderr);
        return 2;
    }
    const char* prompt = argv[2];
    int runs = argc > 3 ? std::atoi(argv[3]) : 200;
    int rows = argc > 5 ? std::atoi(argv[4]) : 25;
    int cols = argc > 5 ? std::atoi(argv[5]) : 80;
    const char* shell = std::getenv("SHELL") ? std::getenv("SHELL") : "/bin/sh";
    const std::string socket = "host-latency-" + std::to_string(::getpid());
    try {
        PtySession host({argv[1]}, rows, cols);
        start_dravimol(host, prompt);
        std::vector<double> host_echo, tmux_echo;
        {
            PtySession tmux({"tmux", "-L", socket, "-f", "/dev/null", "new-session", shell, ";", "set-option", "-g",
                             "status", "off"},
                            rows, cols);
            expect(tmux.read_until(prompt), "prompt of tmux's shell");
            tmux.read_until_quiet(300);
            for (int i = 0; i < runs; ++i) {  // each goes first every other time
                if (i % 2) tmux_echo.push_back(echo_ms(tmux));
                host_echo.push_back(echo_ms(host));
                if (i % 2 == 0) tmux_echo.push_back(echo_ms(tmux));
            }
        }
        PopupSamples popup = popup_samples(host, runs);

        print("keystroke echo, dravimol", host_echo, "");
        print("keystroke echo, tmux", tmux_echo, "");
        Figures h = figures(host_echo), t = figures(tmux_echo);
        std::printf("keystroke echo dravimol/tmux: median %.2f, p95 %.2f (goal <= 1.5)\n", h.median / t.median,
                    h.p95 / t.p95);
        print("pop-up, quiet before", popup.quiet, " (goal p95 <= 5)");
        print("pop-up, right after the shell printed", popup.after_print, " (goal p95 <= 5)");
        print("key in the window, right after its frame", popup.key_in_window, " (goal p95 <= 5)");
        host.send("exit\r");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "host_latency: %s\n", e.what());
        [[maybe_unused]] int ignored = std::system(("tmux -L " + socket + " kill-server 2>/dev/null").c_str());
        return 1;
    }
    [[maybe_unused]] int ignored = std::system(("tmux -L " + socket + " kill-server 2>/dev/null").c_str());
    return 0;
}
