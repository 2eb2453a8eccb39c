// The advisory lock that orders the work of programs sharing one dictionary: every
// change holds it exclusively from start to end; every look-up holds it shared, so
// it never sees records half shifted. Nested holders share one lock; a shared hold
// is raised to exclusive for the rest of the outer hold when an inner one needs it.
//
// No hold waits long (a few hundred milliseconds): one that does not get its lock
// reports it through held(), and its operation must change nothing and say that the
// dictionary is busy, so that it can simply be tried again later. Inside a hold that
// was refused every nested hold is refused at once, without a second wait.
//
// The changes and find_word_ref/relocate test their own hold. A look-up made of the
// store's reading procedures (find_word, read_word, read_list_page, ...) begins with
// a StoreLock of its own and tests held(): those procedures nest inside it, and do
// not stop by themselves when called alone without the lock.
#pragma once

#include "pc/file_lock.h"

struct Program;

namespace dictionary {

enum class LockKind { shared, exclusive };

class StoreLock {
public:
    StoreLock(Program& p, LockKind kind);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // The lock is held as asked: reading (and, when exclusive, changing) may go on.
    bool held() const { return held_; }

private:
    Program& p_;
    bool held_ = false;
    bool refused_outer_ = false;  // this outermost hold was refused
};

// A process that holds the dictionary's lock, for the report of a refused hold.
pc::LockHolder lock_holder(Program& p);

}  // namespace dictionary
