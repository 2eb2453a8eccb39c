// The PC's timer on the real clock: 18.2 ticks a second, counted from the start. The
// host owes the machine every tick that came due; it may hand them over late, in one
// batch, when nothing was waiting for them.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

class HostClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds TICK{54'925'494};  // 65536 / 1193182 s

    HostClock() : start_(Clock::now()) {}

    std::uint64_t ticks_owed() const { return due(Clock::now()) - delivered_; }
    void deliver() { ++delivered_; }
    // Milliseconds until the next tick comes due (0 when one is owed).
    int ms_to_next_tick() const;
    // Makes the next tick due now, and the ones after it count on from here: a
    // waiting pop-up opens at once rather than up to a tick later, and the count
    // never runs more than one tick ahead of the clock.
    void bring_next_tick_forward();

private:
    std::uint64_t due(Clock::time_point now) const { return static_cast<std::uint64_t>((now - start_) / TICK); }
    Clock::time_point start_;
    std::uint64_t delivered_ = 0;
};

}  // namespace host
