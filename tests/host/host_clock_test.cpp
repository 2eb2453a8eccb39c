// The host's timer: a tick brought forward comes at once, and however often it is
// asked for, the count never runs more than one tick ahead of the clock.
#include <gtest/gtest.h>

#include "host/host_clock.h"

namespace {

using host::HostClock;

// Ticks the clock has made since start, by the test's own reading.
std::uint64_t ticks_since(HostClock::Clock::time_point start) {
    return static_cast<std::uint64_t>((HostClock::Clock::now() - start) / HostClock::TICK);
}

TEST(HostClock, ATickBroughtForwardComesAtOnceButNeverTwoAhead) {
    const auto start = HostClock::Clock::now();
    HostClock clock;
    std::uint64_t delivered = 0;
    auto deliver_owed = [&] {
        while (clock.ticks_owed() > 0) {
            clock.deliver();
            ++delivered;
        }
    };
    deliver_owed();
    clock.bring_next_tick_forward();
    EXPECT_GE(clock.ticks_owed(), 1u);
    EXPECT_EQ(clock.ms_to_next_tick(), 0);
    for (int i = 0; i < 1000; ++i) {
        deliver_owed();
        clock.bring_next_tick_forward();
        deliver_owed();
        ASSERT_LE(delivered, ticks_since(start) + 1) << "after " << i << " requests";
    }
    // The tick brought forward was the next one: the one after it keeps its own time,
    // at most two ticks away.
    EXPECT_GT(clock.ms_to_next_tick(), 0);
    EXPECT_LE(clock.ms_to_next_tick(), 110);
}

}  // namespace
