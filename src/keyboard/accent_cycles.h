// The accent cycles: each character with the one the accent key turns it into. The
// last character of a cycle leads back to its first.
#pragma once

#include <array>
#include <cstdint>

namespace keyboard {

struct AccentPair {
    std::uint8_t character;
    std::uint8_t next;
};

constexpr std::size_t ACCENT_PAIRS = 43;
constexpr std::size_t CROATIAN_PAIRS = 18;

// Code page 437.
// clang-format off
constexpr std::array<AccentPair, ACCENT_PAIRS> ACCENT_CYCLE{{
    // character  next          cycle
    {0x61, 0xA0}, {0xA0, 0x85}, {0x85, 0x84}, {0x84, 0x83}, {0x83, 0x91}, {0x91, 0x86}, {0x86, 0x61},  // a á à ä â æ å
    {0x65, 0x82}, {0x82, 0x8A}, {0x8A, 0x89}, {0x89, 0x88}, {0x88, 0x65},                              // e é è ë ê
    {0x69, 0xA1}, {0xA1, 0x8D}, {0x8D, 0x8B}, {0x8B, 0x8C}, {0x8C, 0x69},                              // i í ì ï î
    {0x6F, 0xA2}, {0xA2, 0x95}, {0x95, 0x94}, {0x94, 0x93}, {0x93, 0x6F},                              // o ó ò ö ô
    {0x75, 0xA3}, {0xA3, 0x97}, {0x97, 0x81}, {0x81, 0x96}, {0x96, 0x75},                              // u ú ù ü û
    {0x6E, 0xA4}, {0xA4, 0x6E},                                                                        // n ñ
    {0x4E, 0xA5}, {0xA5, 0x4E},                                                                        // N Ñ
    {0x63, 0x87}, {0x87, 0x63},                                                                        // c ç
    {0x43, 0x80}, {0x80, 0x43},                                                                        // C Ç
    {0x45, 0x90}, {0x90, 0x45},                                                                        // E É
    {0x73, 0xE1}, {0xE1, 0x73},                                                                        // s ß
    {0x3F, 0xA8}, {0xA8, 0x3F},                                                                        // ? ¿
    {0x21, 0xAD}, {0xAD, 0x21},                                                                        // ! ¡
}};

// The Yugoslav variant of ISO 646, in which @ [ \ ] ^ ` { | } ~ show Ž Š Đ Ć Č ž š đ ć č.
constexpr std::array<AccentPair, CROATIAN_PAIRS> CROATIAN_CYCLE{{
    // character  next          cycle
    {0x5A, 0x40}, {0x40, 0x5A},                // Z Ž
    {0x53, 0x5B}, {0x5B, 0x53},                // S Š
    {0x44, 0x5C}, {0x5C, 0x44},                // D Đ
    {0x43, 0x5D}, {0x5D, 0x5E}, {0x5E, 0x43},  // C Ć Č
    {0x7A, 0x60}, {0x60, 0x7A},                // z ž
    {0x73, 0x7B}, {0x7B, 0x73},                // s š
    {0x64, 0x7C}, {0x7C, 0x64},                // d đ
    {0x63, 0x7D}, {0x7D, 0x7E}, {0x7E, 0x63},  // c ć č
}};
// clang-format on

// Every pair given, and every character in one cycle only.
template <std::size_t N>
constexpr bool pairs_complete(const std::array<AccentPair, N>& cycle) {
    for (std::size_t i = 0; i < N; ++i) {
        if (cycle[i].character == cycle[i].next) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (cycle[j].character == cycle[i].character) return false;
    }
    return true;
}
static_assert(pairs_complete(ACCENT_CYCLE) && pairs_complete(CROATIAN_CYCLE));

}  // namespace keyboard
