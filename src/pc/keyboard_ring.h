// The BIOS keyboard buffer at 0040:001Eh: sixteen words, head and tail offsets,
// holding at most fifteen keystrokes (one slot always stays free).
#pragma once

#include <cstdint>

#include "pc/bios_data.h"
#include "pc/memory.h"

namespace pc {

class KeyboardRing {
public:
    explicit KeyboardRing(Memory& memory) : memory_(memory) {}

    // Sets up the empty ring, as the BIOS does at boot.
    void reset() {
        memory_.write_word(BDA_KEYBOARD_HEAD, KEYBOARD_RING_START);
        memory_.write_word(BDA_KEYBOARD_TAIL, KEYBOARD_RING_START);
    }
    bool empty() const { return head() == tail(); }
    bool full() const { return next(tail()) == head(); }
    std::uint16_t front() const { return memory_.read_word(slot(head())); }

    std::uint16_t pop() {
        std::uint16_t key = front();
        memory_.write_word(BDA_KEYBOARD_HEAD, next(head()));
        return key;
    }

    // A store into a full ring is dropped.
    bool push(std::uint16_t key) {
        if (full()) return false;
        memory_.write_word(slot(tail()), key);
        memory_.write_word(BDA_KEYBOARD_TAIL, next(tail()));
        return true;
    }

    int size() const {
        int n = (tail() - head()) / 2;
        return n < 0 ? n + (KEYBOARD_RING_END - KEYBOARD_RING_START) / 2 : n;
    }

private:
    std::uint16_t head() const { return memory_.read_word(BDA_KEYBOARD_HEAD); }
    std::uint16_t tail() const { return memory_.read_word(BDA_KEYBOARD_TAIL); }
    static std::uint16_t next(std::uint16_t offset) {
        offset = static_cast<std::uint16_t>(offset + 2);
        return offset >= KEYBOARD_RING_END ? KEYBOARD_RING_START : offset;
    }
    static std::uint32_t slot(std::uint16_t offset) { return BIOS_DATA_SEGMENT * 16u + offset; }

    Memory& memory_;
};

}  // namespace pc
