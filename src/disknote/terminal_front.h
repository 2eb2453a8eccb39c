// disknote in a terminal: keys from the terminal's bytes become key events of the
// emulated PC, and whenever the program waits for one the screen is drawn.
#pragma once

#include <deque>
#include <string>

#include "pc/events.h"
#include "terminal/terminal_mode.h"
#include "terminal/terminal_screen.h"

namespace disknote {

class TerminalFront : public pc::EventSource {
public:
    TerminalFront(int in_fd, int out_fd, terminal::TerminalMode& mode);

    // The next key event; draws the screen before it waits. Ends the program at the
    // end of input.
    pc::Event next_event(pc::Pc& machine) override;

private:
    void show(const pc::Pc& machine);
    void wait_for_input();
    void decode(bool more_may_come);
    bool write_out(const std::string& bytes) const;  // false: the terminal did not take it all

    int in_fd_;
    int out_fd_;
    terminal::TerminalMode& mode_;
    terminal::TerminalScreen screen_;
    std::string pending_;  // bytes of an incomplete key
    std::deque<pc::Event> events_;
    bool input_ended_ = false;
};

}  // namespace disknote
