// DOS memory control blocks: the chain of blocks that conventional memory is cut
// into. Each block is led by a 16-byte control block holding its kind ("M", or "Z"
// for the last block), the PSP segment of its owner (0 when free) and its size in
// paragraphs, not counting the control block itself.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/memory.h"

namespace pc {

// Offsets in a control block.
constexpr std::uint32_t MCB_KIND = 0;
constexpr std::uint32_t MCB_OWNER = 1;  // word
constexpr std::uint32_t MCB_SIZE = 3;   // word, in paragraphs
constexpr std::uint8_t MCB_MIDDLE = 'M';
constexpr std::uint8_t MCB_LAST = 'Z';
constexpr std::uint16_t FREE_OWNER = 0;

class MemoryChain {
public:
    explicit MemoryChain(Memory& memory) : memory_(memory) {}

    // One free block from first (the first control block) up to top.
    void reset(std::uint16_t first, std::uint16_t top);
    std::uint16_t first() const { return first_; }

    // INT 21h 48h: the first free block large enough, cut to size; the segment that
    // follows its control block, or nothing when no free block is large enough.
    std::optional<std::uint16_t> allocate(std::uint16_t paragraphs, std::uint16_t owner);
    // INT 21h 49h: frees the block of the segment after a control block; false when
    // no block of the chain starts there.
    bool free(std::uint16_t segment);
    // INT 21h 4Ah, shrinking only: the block keeps its first paragraphs; the rest is freed.
    bool shrink(std::uint16_t segment, std::uint16_t paragraphs);
    // Frees every block the owner holds (a program that ends).
    void free_owned_by(std::uint16_t owner);
    void set_owner(std::uint16_t segment, std::uint16_t owner);

    std::uint8_t kind(std::uint16_t mcb) const { return memory_.read_byte(at(mcb, MCB_KIND)); }
    std::uint16_t owner(std::uint16_t mcb) const { return memory_.read_word(at(mcb, MCB_OWNER)); }
    std::uint16_t size(std::uint16_t mcb) const { return memory_.read_word(at(mcb, MCB_SIZE)); }
    // The control block after mcb (whatever its kind).
    std::uint16_t next(std::uint16_t mcb) const { return static_cast<std::uint16_t>(mcb + size(mcb) + 1); }
    bool owner_is_free(std::uint16_t mcb) const { return owner(mcb) == FREE_OWNER; }

private:
    static std::uint32_t at(std::uint16_t mcb, std::uint32_t offset) { return mcb * 16u + offset; }
    void write(std::uint16_t mcb, std::uint8_t kind, std::uint16_t owner, std::uint16_t size);
    // The control block of a block in the chain, found by walking it.
    std::optional<std::uint16_t> find(std::uint16_t segment) const;
    // Joins runs of free blocks into one.
    void merge_free();

    Memory& memory_;
    std::uint16_t first_ = 0;
};

}  // namespace pc
