// Callbacks handed to C: what one throws stays on the shelf until the library's call
// has returned, and is thrown again there; the C side sees the callback return.
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/c_callback.h"

namespace {

struct Owner {
    host::ExceptionShelf shelf;
    int calls = 0;
};

host::ExceptionShelf& shelf_of(void* user) { return static_cast<Owner*>(user)->shelf; }

int count_or_throw(int value, void* user) {
    ++static_cast<Owner*>(user)->calls;
    if (value < 0) throw std::runtime_error("negative " + std::to_string(value));
    return value * 2;
}

// A C library calling back through a plain function pointer, as libvterm does.
int library_call(int (*callback)(int, void*), void* user) {
    return callback(-1, user) + callback(-2, user) + callback(5, user);
}

TEST(CCallback, AnExceptionWaitsUntilTheLibraryReturnsAndTheFirstIsThrownThen) {
    Owner owner;
    auto callback = &host::Shielded<&count_or_throw, &shelf_of>::call;
    static_assert(noexcept(callback(0, nullptr)));
    EXPECT_EQ(library_call(callback, &owner), 1 + 1 + 10);  // a failed callback says it handled the call
    EXPECT_EQ(owner.calls, 3);
    EXPECT_THROW(
        try { owner.shelf.rethrow(); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "negative -1");
            throw;
        },
        std::runtime_error);
    EXPECT_NO_THROW(owner.shelf.rethrow());  // thrown once
}

}  // namespace
