// The wait until the next tick, and the tick brought forward.
#include "host/host_clock.h"

namespace host {

int HostClock::ms_to_next_tick() const {
    auto now = Clock::now();
    if (due(now) > delivered_) return 0;
    auto next = origin_ + TICK * static_cast<std::int64_t>(delivered_ + 1);
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
    return ms < 0 ? 0 : static_cast<int>(ms);
}

void HostClock::bring_next_tick_forward() {
    auto now = Clock::now();
    if (due(now) > delivered_ || delivered_ > on_time(now)) return;
    early_ = delivered_ + 1;
}

}  // namespace host
