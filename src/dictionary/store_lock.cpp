// The lock between programs sharing a dictionary, held on the store's lock handle.
#include "dictionary/store_lock.h"

#include "dictionary/dictionary_files.h"
#include "dictionary/store_state.h"
#include "program/machine.h"

namespace dictionary {
namespace {

// Takes the lock, or raises the shared one held; a dictionary that is not open has
// no lock to wait for.
bool take(Program& p, pc::LockMode mode) {
    pc::FileHandle handle = store_of(p).lock_handle;
    return handle == pc::INVALID_HANDLE || machine_of(p).dos().lock(handle, mode);
}

}  // namespace

StoreLock::StoreLock(Program& p, LockKind kind) : p_(p) {
    Store& store = store_of(p);
    auto& dos = machine_of(p).dos();
    if (store.lock_refused) return;
    bool exclusive = kind == LockKind::exclusive;
    if (store.lock_depth == 0) {
        if (!take(p, exclusive ? pc::LockMode::exclusive : pc::LockMode::shared)) {
            store.lock_refused = refused_outer_ = true;
            return;
        }
        store.lock_exclusive = exclusive;
        // The set is opened under the lock, and a program that keeps the dictionary
        // open follows a replacement by import.
        if (store.lock_handle != pc::INVALID_HANDLE && files_replaced(p)) open_current_set(p);
    } else if (exclusive && !store.lock_exclusive) {
        if (!take(p, pc::LockMode::exclusive)) {
            // The outer holds keep their shared lock, unless the raise lost it.
            if (dos.lock_mode(store.lock_handle) == pc::LockMode::none) store.lock_refused = true;
            return;
        }
        store.lock_exclusive = true;  // raised for the rest of the outer hold
    }
    ++store.lock_depth;
    held_ = true;
}

StoreLock::~StoreLock() {
    Store& store = store_of(p_);
    if (refused_outer_) store.lock_refused = false;
    if (!held_ || --store.lock_depth > 0) return;
    machine_of(p_).dos().unlock(store.lock_handle);
    store.lock_exclusive = false;
    store.lock_refused = false;
}

pc::LockHolder lock_holder(Program& p) { return machine_of(p).dos().lock_holder(store_of(p).lock_handle); }

}  // namespace dictionary
