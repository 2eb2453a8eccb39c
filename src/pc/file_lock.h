// Advisory locks on host files that never make the caller wait long: a lock is
// tried again and again for a few hundred milliseconds and then given up, so a
// lock that another process keeps for a long operation cannot freeze a terminal.
// Locks are flock(2) locks of the open file, so two opens of one file conflict
// even within one process, and the flock(1) command takes the same lock.
#pragma once

#include <chrono>
#include <string>

namespace pc {

enum class LockMode { none, shared, exclusive };

constexpr std::chrono::milliseconds LOCK_WAIT{300};  // the longest wait for a lock
constexpr std::chrono::milliseconds LOCK_RETRY{5};   // the pause between two tries

// Takes the lock wanted on fd, which holds the lock held now (a change from shared to
// exclusive is a raise), trying until wait has passed. Returns the lock fd holds
// afterwards: wanted, or held when the other holders kept theirs all that time
// (none in the rare case that a raise lost the shared lock to a new exclusive holder).
LockMode take_lock(int fd, LockMode held, LockMode wanted, std::chrono::milliseconds wait = LOCK_WAIT);
bool release_lock(int fd);

// A process that holds a lock on a file; pid 0 when none is seen.
struct LockHolder {
    int pid = 0;
    std::string name;  // its command name, when it can be read
};

// A holder of a lock on fd's file, read from /proc/locks: another process when one
// holds it, else this one (whose other opens of the file may hold it).
LockHolder lock_holder(int fd);

}  // namespace pc
