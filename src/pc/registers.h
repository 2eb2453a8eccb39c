// The register set handed to an interrupt handler and returned by it.
#pragma once

#include <cstdint>

namespace pc {

// Every register and the flags start at zero, so a fresh set has carry and zero clear.
struct Registers {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    std::uint16_t si = 0, di = 0, bp = 0, ds = 0, es = 0;
    std::uint16_t flags = 0;

    // The 8086 FLAGS bits: carry is bit 0, zero is bit 6.
    static constexpr std::uint16_t CARRY = 0x0001;
    static constexpr std::uint16_t ZERO = 0x0040;

    std::uint8_t ah() const { return high(ax); }
    std::uint8_t al() const { return low(ax); }
    std::uint8_t bh() const { return high(bx); }
    std::uint8_t bl() const { return low(bx); }
    std::uint8_t ch() const { return high(cx); }
    std::uint8_t cl() const { return low(cx); }
    std::uint8_t dh() const { return high(dx); }
    std::uint8_t dl() const { return low(dx); }

    // Each byte setter rebuilds the whole word and keeps the other half. With ax 1234h,
    // set_al(FFh) gives 12FFh.
    void set_ah(std::uint8_t v) { ax = join(v, al()); }
    void set_al(std::uint8_t v) { ax = join(ah(), v); }
    void set_bh(std::uint8_t v) { bx = join(v, bl()); }
    void set_bl(std::uint8_t v) { bx = join(bh(), v); }
    void set_ch(std::uint8_t v) { cx = join(v, cl()); }
    void set_cl(std::uint8_t v) { cx = join(ch(), v); }
    void set_dh(std::uint8_t v) { dx = join(v, dl()); }
    void set_dl(std::uint8_t v) { dx = join(dh(), v); }

    bool zero_flag() const { return (flags & ZERO) != 0; }
    // Only the one bit changes; the other flag bits are kept.
    void set_zero_flag(bool on) { flags = on ? (flags | ZERO) : (flags & ~ZERO); }
    bool carry_flag() const { return (flags & CARRY) != 0; }
    void set_carry_flag(bool on) { flags = on ? (flags | CARRY) : (flags & ~CARRY); }

private:
    static std::uint8_t high(std::uint16_t w) { return static_cast<std::uint8_t>(w >> 8); }
    static std::uint8_t low(std::uint16_t w) { return static_cast<std::uint8_t>(w & 0xFF); }
    // join(12h, 34h) gives 1234h.
    static std::uint16_t join(std::uint8_t h, std::uint8_t l) { return static_cast<std::uint16_t>((h << 8) | l); }
};

}  // namespace pc
