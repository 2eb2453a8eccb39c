// The advisory lock that orders the work of processes sharing one dictionary: every
// change holds it exclusively from start to end; every search and read holds it
// shared, so it never sees records half shifted. Nested holders share one lock.
#pragma once

struct Program;

namespace dictionary {

enum class LockKind { shared, exclusive };

class StoreLock {
public:
    StoreLock(Program& p, LockKind kind);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    Program& p_;
};

}  // namespace dictionary
