// Callbacks handed to a C library (libvterm): an exception must not unwind through the
// library's frames. A shielded callback keeps what it threw on a shelf instead, and
// the caller throws it again once the library's call has returned.
#pragma once

#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>

namespace host {

class ExceptionShelf {
public:
    void keep(std::exception_ptr exception) noexcept {
        if (!kept_) kept_ = std::move(exception);
    }
    // Throws what a callback threw since the last call, if anything.
    void rethrow() {
        if (kept_) std::rethrow_exception(std::exchange(kept_, nullptr));
    }

private:
    std::exception_ptr kept_;
};

// Shielded<callback, shelf_of>::call is callback as a noexcept function of the same
// type; its last argument is the library's user pointer, which shelf_of turns into
// the shelf. What a failed callback returns is R{} with 1 for int (handled).
template <auto Callback, auto ShelfOf>
struct Shielded;

template <class R, class... Args, R (*Callback)(Args...), ExceptionShelf& (*ShelfOf)(void*)>
struct Shielded<Callback, ShelfOf> {
    static R call(Args... args) noexcept {
        try {
            return Callback(args...);
        } catch (...) {
            ShelfOf(std::get<sizeof...(Args) - 1>(std::forward_as_tuple(args...))).keep(std::current_exception());
            if constexpr (std::is_same_v<R, int>) return 1;
            else return R();
        }
    }
};

}  // namespace host
