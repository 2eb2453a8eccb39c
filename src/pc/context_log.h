// The machine's record of the context switches a resident program makes around a
// pop-up: the stack, the vectors 1Bh, 23h and 24h, Ctrl-Break checking, the disk
// transfer address, the current PSP and the interrupt flag, in the order made.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace pc {

class ContextLog {
public:
    static constexpr std::size_t KEPT = 64;  // the most recent entries are kept

    // One switch: a word for what changed and its new value ("psp 1234", "cli").
    void add(std::string entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > KEPT) entries_.pop_front();
    }
    const std::deque<std::string>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::deque<std::string> entries_;
};

}  // namespace pc
