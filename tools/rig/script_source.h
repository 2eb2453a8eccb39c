// The rig's event source: the script, read a line at a time whenever the machine waits
// for an event and nothing read before is left to give it. A line that drives the
// machine becomes events, given one by one; a line that prints runs as it is read, so
// it shows the machine as whatever code waits for the next event has left it.
#pragma once

#include <deque>
#include <istream>
#include <ostream>

#include "pc/events.h"
#include "program/program.h"
#include "rig/editor.h"
#include "rig/program_side.h"
#include "rig/script_command.h"

namespace script_rig {

// Thrown from the event pump when the script is done and the typing pump idle.
struct ScriptEnded {};

// At the end of the script the typing pump gets this many ticks at most to finish.
constexpr int MAX_FINISHING_TICKS = 10000;

class ScriptSource : public pc::EventSource {
public:
    ScriptSource(std::istream& script, std::ostream& out, Program& program, const Editor& editor,
                 const ProgramSide& side)
        : script_(script), out_(out), program_(program), editor_(editor), side_(side) {}

    pc::Event next_event(pc::Pc& machine) override;

private:
    // Reads lines until one gives events; false at the end of the script.
    bool read_events(pc::Pc& machine);
    void run(const Command& command, pc::Pc& machine);
    void print(const std::string& text);
    pc::Event finishing_tick();

    std::istream& script_;
    std::ostream& out_;
    Program& program_;
    const Editor& editor_;
    const ProgramSide& side_;
    std::deque<Step> steps_;
    int ticks_due_ = 0;
    int line_number_ = 0;
    int finishing_ticks_ = 0;
};

}  // namespace script_rig
