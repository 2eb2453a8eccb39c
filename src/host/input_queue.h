// The terminal's input in the order it came: the PC keyboard's events for each key,
// and the characters no PC key types, which the shell gets as they came. Nothing is
// dropped and nothing overtakes: such a character waits behind the keys before it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "pc/key_steps.h"
#include "terminal/terminal_input.h"

namespace host {

struct QueuedInput {
    enum class Kind {
        step,        // an event for the machine
        shell_text,  // UTF-8 for the shell, as the terminal sent it
    };
    Kind kind = Kind::step;
    pc::Step step{};
    std::string text;
};

class InputQueue {
public:
    void push_steps(const std::vector<pc::Step>& steps);
    // Steps that go before everything waiting (what the first entry became).
    void push_front_steps(const std::vector<pc::Step>& steps);
    // A decoded key: its events, or, for a character no code of the display shows, the
    // character itself for the shell.
    void push_key(const terminal::TerminalKey& key, const terminal::CodeForCharacter& code_for);

    bool empty() const { return entries_.empty(); }
    bool tick_first() const { return first_is(QueuedInput::Kind::step, pc::Event::Kind::tick); }
    bool key_first() const { return first_is(QueuedInput::Kind::step, pc::Event::Kind::key); }
    bool shell_text_first() const { return !empty() && entries_.front().kind == QueuedInput::Kind::shell_text; }

    // The first entry, taken off the queue (its kind asked first).
    pc::Step take_step();
    std::string take_shell_text();

    const std::deque<QueuedInput>& entries() const { return entries_; }

private:
    void push_shell_text(std::string_view utf8);
    bool first_is(QueuedInput::Kind kind, pc::Event::Kind event) const;
    std::deque<QueuedInput> entries_;
};

}  // namespace host
