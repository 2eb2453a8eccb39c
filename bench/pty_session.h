// A program on a pseudo-terminal (80 x 25 unless told), seen as a terminal sees it: bytes sent
// to it as the person's keys, and what it writes read back, with the time it came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace bench {

class PtySession {
public:
    // Starts argv[0] (looked up in PATH) with TERM=xterm-256color.
    explicit PtySession(const std::vector<std::string>& argv, int rows = 25, int cols = 80);
    ~PtySession();  // hangs up on the program and waits for it
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    void send(std::string_view bytes);
    // Reads until text is in what came since the call; false when it did not come in
    // deadline_ms.
    bool read_until(std::string_view text, int deadline_ms = 20000);
    // Reads until anything comes; false when nothing did in deadline_ms.
    bool read_any(int deadline_ms = 20000);
    // Reads until the program wrote nothing for quiet_ms.
    void read_until_quiet(int quiet_ms);
    pid_t pid() const { return pid_; }

private:
    // Reads what is there within wait_ms into seen; false when nothing came.
    bool read_some(std::string& seen, int wait_ms);

    int terminal_ = -1;
    pid_t pid_ = -1;
};

}  // namespace bench
