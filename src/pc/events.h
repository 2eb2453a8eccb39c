// What the outside world hands the machine: keyboard events and timer ticks.
#pragma once

#include <cstdint>

namespace pc {

class Pc;

struct Event {
    enum class Kind { key, tick };
    Kind kind = Kind::tick;
    std::uint8_t scan = 0;  // for a key: make code, or make code + 80h for a release

    static Event key(std::uint8_t scan_code) { return {Kind::key, scan_code}; }
    static Event tick() { return {Kind::tick, 0}; }
};

// The source of events: the terminal host's real keyboard and clock, or a test script.
// next_event blocks until an event is there.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual Event next_event(Pc& pc) = 0;
};

}  // namespace pc
