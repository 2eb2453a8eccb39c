// Turning script lines into events and printouts.
#include "rig/script_source.h"

#include <stdexcept>
#include <string>

#include "pc/keyboard_ring.h"
#include "rig/screen_report.h"
#include "rig/screen_shot.h"

namespace script_rig {

// Queued key steps come first, then ticks still due. A line is read only when both are used up,
// and once the script is over only finishing ticks follow.
pc::Event ScriptSource::next_event(pc::Pc& machine) {
    if (steps_.empty() && ticks_due_ == 0 && !read_events(machine)) return finishing_tick();
    if (!steps_.empty()) {
        Step step = steps_.front();
        steps_.pop_front();
        // The keystroke is pushed into the BIOS keyboard ring before its event is given, so code
        // that runs on that event finds it in the buffer.
        if (step.stored_keystroke) pc::KeyboardRing(machine.memory).push(*step.stored_keystroke);
        return step.event;
    }
    --ticks_due_;
    return pc::Event::tick();
}

bool ScriptSource::read_events(pc::Pc& machine) {
    std::string line;
    // Printing commands and "tick 0" leave both queues empty, so the loop reads on.
    while (steps_.empty() && ticks_due_ == 0) {
        if (!std::getline(script_, line)) return false;
        ++line_number_;
        if (auto command = parse_command(line, line_number_)) run(*command, machine);
    }
    return true;
}

pc::Event ScriptSource::finishing_tick() {
    // Each call after the script checks the pump first. While it is busy it gets ticks; with 10000
    // allowed, the 10001st busy call throws EXIT_FAILED.
    if (side_.pump_idle(program_)) throw ScriptEnded{};
    if (++finishing_ticks_ > MAX_FINISHING_TICKS)
        throw ScriptError{line_number_,
                          "the typing pump was still busy " + std::to_string(MAX_FINISHING_TICKS) +
                              " ticks after the end of the script",
                          EXIT_FAILED};
    return pc::Event::tick();
}

// Flushed at once, so each printout comes out before the machine runs on and before any error
// written to err.
void ScriptSource::print(const std::string& text) { out_ << text << std::flush; }

void ScriptSource::run(const Command& command, pc::Pc& machine) {
    struct Runner {
        ScriptSource& self;
        pc::Pc& machine;

        void operator()(const command::Keys& c) {
            self.steps_.insert(self.steps_.end(), c.steps.begin(), c.steps.end());
        }
        // Assigning is enough: a line is read only when ticks_due_ is zero.
        void operator()(const command::Ticks& c) { self.ticks_due_ = c.count; }
        void operator()(const command::Screen&) { self.print(screen_report(machine)); }
        void operator()(const command::Attrs& c) { self.print(attrs_report(machine, c.row)); }
        void operator()(const command::Cursor&) { self.print(cursor_report(machine)); }
        void operator()(const command::App&) { self.print(app_report(machine, self.editor_)); }
        void operator()(const command::Shot& c) {
            try {
                write_screen_shot(machine, c.path);
            } catch (const std::runtime_error& e) {
                // A failed picture ends the run with EXIT_FAILED, not EXIT_BAD_SCRIPT, reported at
                // the line of the shot command.
                throw ScriptError{self.line_number_, e.what(), EXIT_FAILED};
            }
        }
    };
    std::visit(Runner{*this, machine}, command);
}

}  // namespace script_rig
