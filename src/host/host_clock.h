// The PC's timer on the real clock: 18.2 ticks a second, counted from the start. The
// host owes the machine every tick that came due; it may hand them over late, in one
// batch, when nothing was waiting for them, and it may hand over the next one early,
// but never more than that one: the count keeps to the clock within one tick.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace host {

class HostClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds TICK{54'925'494};  // 65536 / 1193182 s

    HostClock() : origin_(Clock::now()) {}

    std::uint64_t ticks_owed() const { return due(Clock::now()) - delivered_; }
    void deliver() { ++delivered_; }
    // Milliseconds until the next tick comes due (0 when one is owed).
    int ms_to_next_tick() const;
    // Makes the next tick due now, unless the count is a tick ahead of the clock
    // already: a waiting pop-up opens at once rather than up to a tick later.
    void bring_next_tick_forward();

private:
    std::uint64_t on_time(Clock::time_point now) const { return static_cast<std::uint64_t>((now - origin_) / TICK); }
    std::uint64_t due(Clock::time_point now) const { return std::max(on_time(now), early_); }

    Clock::time_point origin_;
    std::uint64_t delivered_ = 0;
    std::uint64_t early_ = 0;  // ticks due by now, counting the one brought forward
};

}  // namespace host
