// The lock between programs sharing a dictionary, held on the store's lock handle.
#include "dictionary/store_lock.h"

#include "program/program.h"

namespace dictionary {

StoreLock::StoreLock(Program& p, LockKind kind) : p_(p) {
    Store& store = p.store;
    auto& dos = p.pc.dos();
    bool exclusive = kind == LockKind::exclusive;
    if (store.lock_depth == 0) {
        if (exclusive) dos.lock(store.lock_handle);
        else dos.lock_shared(store.lock_handle);
        store.lock_exclusive = exclusive;
    } else if (exclusive && !store.lock_exclusive) {
        dos.lock(store.lock_handle);  // raised for the rest of the outer hold
        store.lock_exclusive = true;
    }
    ++store.lock_depth;
}

StoreLock::~StoreLock() {
    Store& store = p_.store;
    if (--store.lock_depth == 0) {
        p_.pc.dos().unlock(store.lock_handle);
        store.lock_exclusive = false;
    }
}

}  // namespace dictionary
