// The terminal's input queue.
#include "host/input_queue.h"

#include "pc/code_page_437.h"

namespace host {

void InputQueue::push_steps(const std::vector<pc::Step>& steps) {
    for (const pc::Step& step : steps) entries_.push_back({QueuedInput::Kind::step, step, {}});
}

// Walks the steps backwards, putting each at the front, so they stay in their own order ahead of
// everything waiting: steps a, b go in as b then a, leaving a, b, then the old first entry.
void InputQueue::push_front_steps(const std::vector<pc::Step>& steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        entries_.push_front({QueuedInput::Kind::step, *step, {}});
}

void InputQueue::push_key(const terminal::TerminalKey& key, const terminal::CodeForCharacter& code_for) {
    auto steps = terminal::key_steps_of(key, code_for);
    // No steps and a text key means no display code for the character: it goes to the shell as
    // UTF-8. Any other key with no steps queues nothing.
    if (steps.empty() && key.kind == terminal::TerminalKey::Kind::text) {
        std::string utf8;
        pc::append_utf8(utf8, key.text);
        return push_shell_text(utf8);
    }
    push_steps(steps);
}

// A run of such characters (a pasted word of another script) goes to the shell in one write.
void InputQueue::push_shell_text(std::string_view utf8) {
    // Joins only with a shell-text entry that is last, so a step queued between keeps two runs
    // apart.
    if (!entries_.empty() && entries_.back().kind == QueuedInput::Kind::shell_text) {
        entries_.back().text += utf8;
        return;
    }
    entries_.push_back({QueuedInput::Kind::shell_text, {}, std::string(utf8)});
}

// The queue must not be empty and its first entry must be a step.
pc::Step InputQueue::take_step() {
    pc::Step step = entries_.front().step;
    entries_.pop_front();
    return step;
}

std::string InputQueue::take_shell_text() {
    std::string text = std::move(entries_.front().text);
    entries_.pop_front();
    return text;
}

bool InputQueue::first_is(QueuedInput::Kind kind, pc::Event::Kind event) const {
    return !empty() && entries_.front().kind == kind && entries_.front().step.event.kind == event;
}

}  // namespace host
