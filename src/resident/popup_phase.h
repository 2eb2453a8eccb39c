// The road from a hot key to a running pop-up: idle, a request waiting for a safe
// moment, a pop-up running. A pure function decides each step, so the whole table of
// steps can be checked apart from the hooks that take them.
#pragma once

#include <cstdint>

#include "resident/resident_state.h"

namespace resident {

enum class Phase {
    idle,     // no request
    pending,  // a pop-up is wanted at the next safe moment
    active,   // a pop-up is running
};

enum class Occasion {
    hot_key,     // a hot key matched (or Space fired the automatic mode)
    timer_tick,  // the timer interrupt
    dos_idle,    // DOS waits for keyboard input (INT 28h)
};

// What the hooks know about the machine at that moment.
struct Moment {
    bool hooks_ready = false;     // going resident has finished
    std::uint8_t indos = 0;       // the InDOS byte
    std::uint16_t disk_busy = 0;  // BIOS disk calls in progress
};

struct Transition {
    Phase next;
    bool run_popup;  // the hook activates the pop-up now
};

// The step from now on an occasion. The timer pops up when DOS is not inside a
// function and no disk call runs; the idle interrupt only while DOS waits for input.
constexpr Transition next_phase(Phase now, Occasion occasion, Moment moment) {
    if (now == Phase::active) return {Phase::active, false};  // pop-ups never nest
    switch (occasion) {
        case Occasion::hot_key: return {Phase::pending, false};
        case Occasion::timer_tick:
            if (now == Phase::pending && moment.hooks_ready && moment.indos == 0 && moment.disk_busy == 0)
                return {Phase::active, true};
            break;
        case Occasion::dos_idle:
            if (now == Phase::pending && moment.hooks_ready && moment.indos != 0) return {Phase::active, true};
            break;
    }
    return {now, false};
}

// The phase the flags stand for.
constexpr Phase phase_of(const Resident& r) {
    if (r.popup_active) return Phase::active;
    return r.popup_request ? Phase::pending : Phase::idle;
}

}  // namespace resident
