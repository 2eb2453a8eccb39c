// The frame turns, as scripts of what happened when and how long the next frame waits.
#include <gtest/gtest.h>

#include <vector>

#include "host/frame_pacer.h"

namespace {

using host::FramePacer;

enum class What {
    wrote,    // a frame was drawn and wrote something
    nothing,  // a frame was drawn and wrote nothing
    input,    // bytes came from the terminal
    ask,      // how long must the next frame wait?
};

struct Step {
    int at_ms;
    What what;
    int wait_ms = 0;  // for ask: the answer expected
};

struct Case {
    const char* what;
    std::vector<Step> steps;
};

TEST(FramePacer, AFrameWaitsOnlyForTheTurnOfOneThatWrote) {
    const Case cases[] = {
        {"the first frame goes out at once", {{0, What::ask, 0}}},
        {"a burst is drawn forty times a second",
         {{0, What::wrote},
          {1, What::ask, 24},
          {24, What::ask, 1},
          {25, What::ask, 0},
          {25, What::wrote},
          {40, What::ask, 10}}},
        {"the first frame after a quiet spell goes out at once", {{0, What::wrote}, {500, What::ask, 0}}},
        {"a frame that wrote nothing takes no turn",
         {{0, What::wrote}, {30, What::nothing}, {31, What::ask, 0}, {31, What::nothing}, {32, What::ask, 0}}},
        {"a key's echo goes out at once after the key's empty frame",
         {{100, What::input}, {100, What::nothing}, {100, What::ask, 0}}},
        {"the answer to input goes out at once whatever was drawn before",
         {{0, What::wrote}, {5, What::input}, {5, What::ask, 0}, {6, What::wrote}, {10, What::ask, 21}}},
        {"the answer still goes at once after empty frames",
         {{0, What::wrote}, {5, What::input}, {5, What::nothing}, {6, What::nothing}, {7, What::ask, 0}}},
        {"one input lets one frame out early, not a burst",
         {{0, What::wrote}, {2, What::input}, {3, What::wrote}, {4, What::ask, 24}, {28, What::ask, 0}}},
    };
    const auto start = FramePacer::Clock::time_point{} + std::chrono::hours(1);
    for (const Case& c : cases) {
        FramePacer pacer;
        for (const Step& step : c.steps) {
            auto now = start + std::chrono::milliseconds(step.at_ms);
            switch (step.what) {
                case What::wrote: pacer.drawn(now, true); break;
                case What::nothing: pacer.drawn(now, false); break;
                case What::input: pacer.input_came(); break;
                case What::ask:
                    EXPECT_EQ(pacer.ms_to_turn(now), step.wait_ms) << c.what << ", at " << step.at_ms;
                    break;
            }
        }
    }
}

}  // namespace
