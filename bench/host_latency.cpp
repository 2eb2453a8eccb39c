// Pop-up latency of the terminal host, measured from outside as a terminal sees it:
// dravimol runs on a pseudo-terminal of 80 x 25; after its introduction screen and the
// shell's prompt, the pop-up key's bytes are written and the time taken until the
// window's frame arrives is recorded; Esc closes the window; again, N times.
//   host_latency DRAVIMOL PROMPT [N]
// DRAVIMOL_DRIVES and SHELL come from the environment; PROMPT is text the shell's
// prompt shows. Prints the median, the 95th percentile and the largest, in ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr char POPUP_KEY[] = "\x1b[24~";  // F12, the pop-up key's stand-in
constexpr char WINDOW_TITLE[] = "pop-up dictionary";

int terminal = -1;

// Reads what comes until text appeared in it, or until quiet for quiet_ms when text is empty.
bool read_until(const std::string& text, int quiet_ms, int deadline_ms = 20000) {
    std::string seen;
    auto deadline = Clock::now() + std::chrono::milliseconds(deadline_ms);
    while (Clock::now() < deadline) {
        pollfd fd{terminal, POLLIN, 0};
        int ready = ::poll(&fd, 1, text.empty() ? quiet_ms : 100);
        if (ready == 0 && text.empty()) return true;
        if (ready <= 0) continue;
        char bytes[65536];
        ssize_t n = ::read(terminal, bytes, sizeof bytes);
        if (n <= 0) return false;
        seen.append(bytes, static_cast<std::size_t>(n));
        if (!text.empty() && seen.find(text) != std::string::npos) return true;
    }
    return false;
}

void send(const std::string& bytes) { [[maybe_unused]] ssize_t n = ::write(terminal, bytes.data(), bytes.size()); }

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: host_latency DRAVIMOL PROMPT [N]\n", stderr);
        return 2;
    }
    int runs = argc > 3 ? std::atoi(argv[3]) : 100;
    winsize size{25, 80, 0, 0};
    pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
    if (pid < 0) return 1;
    if (pid == 0) {
        ::setenv("TERM", "xterm-256color", 1);
        ::execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    read_until("", 500);
    send("\r");  // the introduction screen
    if (!read_until(argv[2], 0)) {
        std::fputs("host_latency: no prompt\n", stderr);
        return 1;
    }
    send("the house");
    read_until("", 300);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        send(POPUP_KEY);
        if (!read_until(WINDOW_TITLE, 0)) {
            std::fputs("host_latency: no window\n", stderr);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        send("\x1b");
        read_until("", 200);
    }
    if (std::getenv("HOST_LATENCY_ALL")) for (double v : ms) std::printf("%.1f ", v);
    std::printf("pop-up latency over %d runs: median %.2f ms, p95 %.2f ms, max %.2f ms\n", runs, percentile(ms, 0.5),
                percentile(ms, 0.95), *std::max_element(ms.begin(), ms.end()));
    send("exit\r");
    ::kill(pid, SIGHUP);
    ::waitpid(pid, nullptr, 0);
    return 0;
}
