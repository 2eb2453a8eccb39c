// Test helper: a second process that takes a flock(2) lock of a file and keeps it
// until the test lets it go, as another terminal's long operation would.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace rig {

class LockHoldingProcess {
public:
    // Returns once the process holds the lock (operation LOCK_SH or LOCK_EX).
    LockHoldingProcess(const std::string& path, int operation) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {  // only calls that are safe after fork from here on
            ::close(ready[0]);
            ::close(release[1]);
            int fd = ::open(path.c_str(), O_RDONLY);
            if (fd < 0 || ::flock(fd, operation) != 0) ::_exit(1);
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
            while (::read(release[0], &byte, 1) > 0) {}  // until the test closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char byte = 0;
        bool holding = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (!holding) {
            let_go();
            throw std::runtime_error("the second process could not lock " + path);
        }
    }
    ~LockHoldingProcess() { let_go(); }
    LockHoldingProcess(const LockHoldingProcess&) = delete;
    LockHoldingProcess& operator=(const LockHoldingProcess&) = delete;

    int pid() const { return static_cast<int>(pid_); }
    // True while the process still runs, and so still holds the lock.
    bool holding() const { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }

    // Ends the process, and with it the lock.
    void let_go() {
        if (release_ < 0) return;
        ::close(release_);
        release_ = -1;
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
};

}  // namespace rig
