// The road from a hot key to a pop-up, step by step: every phase against every occasion.
#include <gtest/gtest.h>

#include <string>

#include "resident/popup_phase.h"

namespace {

using resident::Occasion;
using resident::Phase;

// One row of the table: the phase before the step, the occasion that arrives, the machine state in
// Moment, and the expected next phase and whether the pop-up runs on this step.
struct Step {
    Phase now;
    Occasion occasion;
    resident::Moment moment;
    Phase next;
    bool run_popup;
};

// Any phase other than idle or pending prints as "active", so a value outside the three would pass
// as active.
const char* name(Phase p) { return p == Phase::idle ? "idle" : p == Phase::pending ? "pending" : "active"; }
const char* name(Occasion o) {
    return o == Occasion::hot_key ? "hot_key" : o == Occasion::timer_tick ? "tick" : "dos_idle";
}

// Google Test calls this to show a failing parameter; indos is widened to int so it prints as a
// number rather than as a character.
void PrintTo(const Step& s, std::ostream* out) {
    *out << name(s.now) << " " << name(s.occasion) << " ready " << s.moment.hooks_ready << " indos "
         << int{s.moment.indos} << " disk " << s.moment.disk_busy;
}

class PopupPhase : public testing::TestWithParam<Step> {};

TEST_P(PopupPhase, TakesTheStepOfTheTable) {
    const Step& s = GetParam();
    resident::Transition t = resident::next_phase(s.now, s.occasion, s.moment);
    // Both sides become std::string so the check compares text; comparing two const char* values
    // would compare pointers.
    EXPECT_EQ(name(t.next), std::string(name(s.next)));
    EXPECT_EQ(t.run_popup, s.run_popup);
}

// The fields are hooks_ready, indos and disk_busy in that order, as PrintTo reads them.
constexpr resident::Moment FREE{true, 0, 0};
constexpr resident::Moment IN_DOS{true, 1, 0};
constexpr resident::Moment DISK{true, 0, 1};
constexpr resident::Moment IN_DOS_AND_DISK{true, 1, 2};
constexpr resident::Moment NOT_READY{false, 0, 0};
constexpr resident::Moment NOT_READY_IN_DOS{false, 1, 0};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PopupPhase, testing::Values(
    //    now             occasion               moment           next            run
    Step{Phase::idle,    Occasion::hot_key,    FREE,            Phase::pending, false},
    Step{Phase::pending, Occasion::hot_key,    FREE,            Phase::pending, false},
    Step{Phase::active,  Occasion::hot_key,    FREE,            Phase::active,  false},  // no nesting
    Step{Phase::idle,    Occasion::timer_tick, FREE,            Phase::idle,    false},
    Step{Phase::pending, Occasion::timer_tick, FREE,            Phase::active,  true},
    Step{Phase::pending, Occasion::timer_tick, IN_DOS,          Phase::pending, false},
    Step{Phase::pending, Occasion::timer_tick, DISK,            Phase::pending, false},
    Step{Phase::pending, Occasion::timer_tick, NOT_READY,       Phase::pending, false},
    Step{Phase::active,  Occasion::timer_tick, FREE,            Phase::active,  false},
    Step{Phase::idle,    Occasion::dos_idle,   IN_DOS,          Phase::idle,    false},
    Step{Phase::pending, Occasion::dos_idle,   IN_DOS,          Phase::active,  true},
    Step{Phase::pending, Occasion::dos_idle,   IN_DOS_AND_DISK, Phase::active,  true},   // disk not looked at
    Step{Phase::pending, Occasion::dos_idle,   FREE,            Phase::pending, false},  // DOS not waiting
    Step{Phase::pending, Occasion::dos_idle,   NOT_READY_IN_DOS, Phase::pending, false},
    Step{Phase::active,  Occasion::dos_idle,   IN_DOS,          Phase::active,  false}
), [](const testing::TestParamInfo<Step>& param_info) { return "step" + std::to_string(param_info.index); });
// clang-format on

TEST(PopupPhase, IsWhatTheFlagsSay) {
    // A default Resident has both flags clear and reads as idle; with popup_active set the phase
    // is active even though popup_request is still 1, so active outranks pending.
    resident::Resident r;
    EXPECT_EQ(resident::phase_of(r), Phase::idle);
    r.popup_request = 1;
    EXPECT_EQ(resident::phase_of(r), Phase::pending);
    r.popup_active = 1;
    EXPECT_EQ(resident::phase_of(r), Phase::active);
}

}  // namespace
