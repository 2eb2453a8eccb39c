// Bounded lock waits on flock(2), and the holder of a lock as /proc/locks shows it.
#include "pc/file_lock.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace pc {
namespace {

int flock_operation(LockMode mode) { return mode == LockMode::exclusive ? LOCK_EX : LOCK_SH; }

// One try without waiting; false when another holder is in the way (or the call fails).
bool try_lock(int fd, LockMode mode) { return ::flock(fd, flock_operation(mode) | LOCK_NB) == 0; }

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 8830 fe:00:10952705 0 EOF"; a
// process waiting for a lock has "->" after the number and holds nothing.
struct LockLine {
    bool held = false;
    int pid = 0;
    unsigned major = 0, minor = 0;
    unsigned long inode = 0;
};

LockLine parse_lock_line(const std::string& line) {
    std::istringstream in(line);
    std::string number, kind, advisory, access, device;
    LockLine parsed;
    in >> number >> kind;
    if (kind == "->") return parsed;
    in >> advisory >> access >> parsed.pid >> device;
    char colon1 = 0, colon2 = 0;
    std::istringstream dev(device);
    dev >> std::hex >> parsed.major >> colon1 >> parsed.minor >> colon2 >> std::dec >> parsed.inode;
    parsed.held = in && dev && colon1 == ':' && colon2 == ':';
    return parsed;
}

std::string command_name(int pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

}  // namespace

LockMode take_lock(int fd, LockMode held, LockMode wanted, std::chrono::milliseconds wait) {
    if (held == wanted) return held;
    const LockMode had = held;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (try_lock(fd, wanted)) return wanted;
        if (errno != EWOULDBLOCK) return held;
        // A raise that fails may drop the shared lock on the way: take it back at once.
        if (had != LockMode::none) held = try_lock(fd, had) ? had : LockMode::none;
        if (std::chrono::steady_clock::now() >= deadline) return held;
        std::this_thread::sleep_for(LOCK_RETRY);
    }
}

bool release_lock(int fd) { return ::flock(fd, LOCK_UN) == 0; }

LockHolder lock_holder(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    std::ifstream locks("/proc/locks");
    const int self = static_cast<int>(::getpid());
    // Lines of the file's inode; best those on its device (some file systems show
    // another device number there), then those of another process.
    int holder = 0;
    int best = 0;
    for (std::string line; std::getline(locks, line);) {
        LockLine lock = parse_lock_line(line);
        if (!lock.held || lock.pid <= 0 || lock.inode != st.st_ino) continue;
        bool same_device = lock.major == ::major(st.st_dev) && lock.minor == ::minor(st.st_dev);
        int rank = 1 + (same_device ? 2 : 0) + (lock.pid != self ? 1 : 0);
        if (rank > best) {
            best = rank;
            holder = lock.pid;
        }
    }
    if (holder <= 0) return {};
    return {holder, command_name(holder)};
}

}  // namespace pc
