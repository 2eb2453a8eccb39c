// The rig with the typing pump on the timer interrupt, as the resident program puts
// it there, and the test editor reading what the pump types.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/rig.h"
#include "typing_app.h"

namespace popup_test {

// Puts the typing pump on the rig's timer interrupt, after the BIOS's own handler.
void hook_pump_on_timer(rig::Rig& rig);

class PumpRig {
public:
    PumpRig();

    // Runs timer ticks; after each the editor reads the waiting keystrokes.
    void tick(int count = 1);
    // Runs timer ticks while nobody reads the keyboard buffer.
    void tick_unread(int count);
    // Ticks until the condition holds, at most limit of them; false when it never did.
    template <class Condition>
    bool tick_until(Condition done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) tick();
        return done();
    }

    // Captures the word at the cursor as the translation dialog does; true when found.
    bool capture();
    // Arms the pump as the translation dialog does when the user accepted text:
    // the erase, the typing of text and, in text mode, the walk.
    void accept(const std::string& text);
    // What the dialog does when the user left without a choice, in text mode.
    void cancel_in_text_mode();

    int ticks_run() const { return ticks_; }

    rig::Rig rig{rig::Drive::empty};
    Program& program = rig.program;
    popup::Pump& pump = rig.program.popup.pump;
    TypingApp app{rig};

private:
    int ticks_ = 0;
};

// Names a parameterised case after its name field.
template <class Case>
std::string case_name(const testing::TestParamInfo<Case>& param_info) {
    return param_info.param.name;
}

}  // namespace popup_test
