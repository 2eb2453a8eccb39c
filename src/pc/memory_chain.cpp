// Allocating and freeing DOS memory blocks along the control block chain.
#include "pc/memory_chain.h"

namespace pc {

void MemoryChain::write(std::uint16_t mcb, std::uint8_t kind, std::uint16_t owner, std::uint16_t size) {
    memory_.write_byte(at(mcb, MCB_KIND), kind);
    memory_.write_word(at(mcb, MCB_OWNER), owner);
    memory_.write_word(at(mcb, MCB_SIZE), size);
}

void MemoryChain::reset(std::uint16_t first, std::uint16_t top) {
    first_ = first;
    // The size leaves out the control block's own paragraph. With first 0100h and top 9FFFh it is
    // 9FFFh - 0100h - 1 = 9EFEh.
    write(first, MCB_LAST, FREE_OWNER, static_cast<std::uint16_t>(top - first - 1));
}

std::optional<std::uint16_t> MemoryChain::find(std::uint16_t segment) const {
    for (std::uint16_t mcb = first_;; mcb = next(mcb)) {
        // A block's segment is the paragraph right after its control block. The walk ends at the
        // first block that is not 'M'.
        if (mcb + 1 == segment) return mcb;
        if (kind(mcb) != MCB_MIDDLE) return std::nullopt;
    }
}

std::optional<std::uint16_t> MemoryChain::allocate(std::uint16_t paragraphs, std::uint16_t owner) {
    for (std::uint16_t mcb = first_;; mcb = next(mcb)) {
        std::uint8_t k = kind(mcb);
        // First fit: the earliest free block that is large enough is taken, even when a later one
        // fits more tightly.
        if (owner_is_free(mcb) && size(mcb) >= paragraphs) {
            std::uint16_t rest = static_cast<std::uint16_t>(size(mcb) - paragraphs);
            // The new free block takes the old kind, so a 'Z' moves to the end of the remainder. A
            // free block of 10 asked for 4 leaves rest 6, and a free block of 5 paragraphs at mcb
            // + 5. A rest of 1 leaves a free block of size 0.
            if (rest > 0) {
                // The remainder becomes a free block of its own behind the new one.
                write(static_cast<std::uint16_t>(mcb + paragraphs + 1), k, FREE_OWNER,
                      static_cast<std::uint16_t>(rest - 1));
                k = MCB_MIDDLE;
            }
            write(mcb, k, owner, rest > 0 ? paragraphs : size(mcb));
            return static_cast<std::uint16_t>(mcb + 1);
        }
        // Reaching the 'Z' block with no fit ends the search.
        if (k != MCB_MIDDLE) return std::nullopt;
    }
}

bool MemoryChain::free(std::uint16_t segment) {
    auto mcb = find(segment);
    if (!mcb) return false;
    memory_.write_word(at(*mcb, MCB_OWNER), FREE_OWNER);
    // Merging walks the whole chain, so the freed block is joined with a free neighbour on either
    // side.
    merge_free();
    return true;
}

bool MemoryChain::shrink(std::uint16_t segment, std::uint16_t paragraphs) {
    auto mcb = find(segment);
    if (!mcb || paragraphs > size(*mcb)) return false;
    // Reached only when paragraphs equals the size; the block stays as it is.
    if (size(*mcb) - paragraphs < 1) return true;  // no room for a control block behind it
    std::uint16_t rest = static_cast<std::uint16_t>(size(*mcb) - paragraphs - 1);
    // The freed tail inherits the block's kind, so shrinking the last block moves the 'Z' behind
    // it.
    write(static_cast<std::uint16_t>(*mcb + paragraphs + 1), kind(*mcb), FREE_OWNER, rest);
    write(*mcb, MCB_MIDDLE, owner(*mcb), paragraphs);
    merge_free();
    return true;
}

void MemoryChain::free_owned_by(std::uint16_t holder) {
    for (std::uint16_t mcb = first_;; mcb = next(mcb)) {
        if (owner(mcb) == holder) memory_.write_word(at(mcb, MCB_OWNER), FREE_OWNER);
        // The owner is tested before the kind, so the 'Z' block is freed too when it is held.
        if (kind(mcb) != MCB_MIDDLE) break;
    }
    merge_free();
}

void MemoryChain::set_owner(std::uint16_t segment, std::uint16_t holder) {
    if (auto mcb = find(segment)) memory_.write_word(at(*mcb, MCB_OWNER), holder);
}

void MemoryChain::merge_free() {
    // After a merge the walk stays on the same block and recomputes the next one with the new
    // size, so three free blocks in a row become one. Absorbing the 'Z' block makes this one 'Z'
    // and ends the loop.
    for (std::uint16_t mcb = first_; kind(mcb) == MCB_MIDDLE;) {
        std::uint16_t after = next(mcb);
        if (owner_is_free(mcb) && owner_is_free(after)) {
            write(mcb, kind(after), FREE_OWNER, static_cast<std::uint16_t>(size(mcb) + size(after) + 1));
        } else {
            mcb = after;
        }
    }
}

}  // namespace pc
