// The signals that end the program: before one takes its course, the program puts
// back what it changed outside itself (the terminal's modes, the resident channel's
// folder). The actions run inside a signal handler, so they use async-signal-safe
// calls only, on data prepared beforehand.
#pragma once

#include <vector>

namespace terminal {

// Something to put back before the program ends; async-signal-safe.
using LastAction = void (*)();

// Every signal a program can catch whose default action ends it: the terminal's
// (HUP, INT, QUIT), kill's (TERM, USR1, USR2, ALRM, the real-time signals), a broken
// pipe, the limits (XCPU, XFSZ, VTALRM, PROF) and the crash signals (SEGV, BUS, ILL,
// FPE, ABRT, TRAP, SYS).
std::vector<int> ending_signals();

// Holds action for its life: when an ending signal comes, the actions held run,
// the latest first, then the signal ends the program as it would have without
// them (the exit status names it). The first holder installs the handlers, the last
// gives back those found; a signal found ignored stays ignored. The main thread only.
class OnEndingSignal {
public:
    explicit OnEndingSignal(LastAction action);
    ~OnEndingSignal();
    OnEndingSignal(const OnEndingSignal&) = delete;
    OnEndingSignal& operator=(const OnEndingSignal&) = delete;

private:
    LastAction action_;
};

}  // namespace terminal
