// When the host writes a frame to the terminal. A shell pouring out text is drawn forty
// times a second at most, not once for every read; but the first frame after a quiet
// spell goes out at once, and so does the first frame after input from the person (a
// key's echo, a pop-up, the window's answer to a key), whatever was drawn just before.
// Only a frame that wrote something takes a turn: a draw that changed nothing leaves
// the next frame free to go. Times are passed in, so the rule holds without a clock.
#pragma once

#include <chrono>
#include <optional>

namespace host {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds INTERVAL{25};  // forty frames a second

    // Bytes came from the terminal: the next frame that writes answers them.
    void input_came() { answer_due_ = true; }
    // Milliseconds until a frame may be written; 0: now.
    int ms_to_turn(Clock::time_point now) const;
    // A frame was drawn at now; one that wrote nothing takes no turn.
    void drawn(Clock::time_point now, bool wrote_anything);

private:
    std::optional<Clock::time_point> last_written_;
    bool answer_due_ = false;
};

}  // namespace host
