// The turns of the frames written to the terminal.
#include "host/frame_pacer.h"

namespace host {

int FramePacer::ms_to_turn(Clock::time_point now) const {
    if (answer_due_ || !last_written_) return 0;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*last_written_ + INTERVAL - now).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void FramePacer::drawn(Clock::time_point now, bool wrote_anything) {
    if (!wrote_anything) return;
    last_written_ = now;
    answer_due_ = false;
}

}  // namespace host
