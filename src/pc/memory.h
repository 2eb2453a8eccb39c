// The emulated PC's one megabyte of real-mode memory and the far address type.
// Every byte the program can see (vector table, BIOS data area, display memory)
// is reached through this one gateway.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>

namespace pc {

constexpr std::uint32_t MEMORY_SIZE = 0x100000;

// A segment:offset address, as stored in the interrupt vector table.
struct FarPtr {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;

    constexpr std::uint32_t linear() const { return ((std::uint32_t{segment} << 4) + offset) & (MEMORY_SIZE - 1); }
    friend constexpr bool operator==(FarPtr, FarPtr) = default;
};

class Memory {
public:
    // Zeroed by calloc, which leaves fresh pages to the system: a machine that touches
    // little of its megabyte (a command-line tool) does not pay for all of it.
    Memory() : bytes_(static_cast<std::uint8_t*>(std::calloc(MEMORY_SIZE, 1))) {
        if (!bytes_) throw std::bad_alloc();
    }

    std::uint8_t read_byte(std::uint32_t linear) const { return bytes_[wrap(linear)]; }
    void write_byte(std::uint32_t linear, std::uint8_t value) { bytes_[wrap(linear)] = value; }

    std::uint16_t read_word(std::uint32_t linear) const {
        return static_cast<std::uint16_t>(read_byte(linear) | (read_byte(linear + 1) << 8));
    }
    void write_word(std::uint32_t linear, std::uint16_t value) {
        write_byte(linear, static_cast<std::uint8_t>(value & 0xFF));
        write_byte(linear + 1, static_cast<std::uint8_t>(value >> 8));
    }

    // A block that does not cross the end of memory (display pages, the BIOS area).
    std::span<std::uint8_t> block(std::uint32_t linear, std::uint32_t size) {
        return {bytes_.get() + wrap(linear), size};
    }
    std::span<const std::uint8_t> block(std::uint32_t linear, std::uint32_t size) const {
        return {bytes_.get() + wrap(linear), size};
    }

private:
    static std::uint32_t wrap(std::uint32_t linear) { return linear & (MEMORY_SIZE - 1); }
    struct Free {
        void operator()(std::uint8_t* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<std::uint8_t[], Free> bytes_;
};

}  // namespace pc
