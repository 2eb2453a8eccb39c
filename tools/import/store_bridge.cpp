// Adapter from the importer to the dictionary store's coding and comparison.
#include "import/store_bridge.h"

#include <cstring>

namespace dict_import {
namespace {

// r-set byte -> stored byte; 0 where the byte is not converted.
constexpr std::array<std::uint8_t, 256> make_r_to_stored() {
    std::array<std::uint8_t, 256> map{};
    // r-set run start, stored bytes of the run
    const std::uint8_t run_81[] = {0x82, 0x84, 0x86, 0x8A, 0x8C, 0x92, 0x94, 0x96, 0x9C, 0x9E, 0xA0,
                                   0xA2, 0xA4, 0xA6, 0xA8, 0xAA, 0xAC, 0xE0, 0xE2, 0xE6, 0xE8, 0xEA,
                                   0xEC, 0xEE, 0xF0, 0xF2, 0xF4, 0xF6, 0xF8, 0xFA, 0xFC};
    const std::uint8_t run_a0[] = {0x81, 0x83, 0x85, 0x87, 0x8B, 0x8D, 0x93, 0x95,
                                   0x97, 0x9D, 0x9F, 0xA1, 0xA3, 0xA5, 0xA7, 0xA9};
    const std::uint8_t run_e0[] = {0xAB, 0xAD, 0xE1, 0xE3, 0xE7, 0xE9, 0xEB, 0xED,
                                   0xEF, 0xF1, 0xF3, 0xF5, 0xF7, 0xF9, 0xFB, 0xFD};
    const std::uint8_t run_f0[] = {0x8E, 0x8F, 0x88, 0x89, 0x90, 0x91, 0x98, 0x99, 0x9A, 0x9B};
    for (int i = 0; i < 31; ++i) map[0x81 + i] = run_81[i];
    for (int i = 0; i < 16; ++i) map[0xA0 + i] = run_a0[i];
    for (int i = 0; i < 16; ++i) map[0xE0 + i] = run_e0[i];
    for (int i = 0; i < 10; ++i) map[0xF0 + i] = run_f0[i];
    return map;
}

constexpr std::array<std::uint8_t, 256> R_TO_STORED = make_r_to_stored();

constexpr std::array<std::uint8_t, 256> make_stored_to_r() {
    std::array<std::uint8_t, 256> map{};
    for (int i = 0; i < 256; ++i)
        if (R_TO_STORED[i] != 0) map[R_TO_STORED[i]] = static_cast<std::uint8_t>(i);
    return map;
}

constexpr std::array<std::uint8_t, 256> STORED_TO_R = make_stored_to_r();

std::uint8_t fold(std::uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 0x20) : c; }

}  // namespace

int compare_words(const char* a, const char* b) {
    for (;; ++a, ++b) {
        auto x = static_cast<std::uint8_t>(*a);
        auto y = static_cast<std::uint8_t>(*b);
        if (x == 0) return y == 0 ? 0 : -1;
        if (x == y) continue;
        if (fold(x) != fold(y)) return fold(x) - fold(y);
    }
}

std::uint8_t r_set_to_stored(std::uint8_t byte) { return R_TO_STORED[byte] ? R_TO_STORED[byte] : byte; }
std::uint8_t stored_to_r_set(std::uint8_t byte) { return STORED_TO_R[byte] ? STORED_TO_R[byte] : byte; }

std::string encode_word(const TableEntries& table, int cyrillic_set, std::string_view text) {
    std::string copy(text);
    if (cyrillic_set == 2)
        for (char& c : copy) c = static_cast<char>(r_set_to_stored(static_cast<std::uint8_t>(c)));
    std::string coded;
    std::size_t pos = 0;
    while (pos < copy.size()) {
        int taken = UNMATCHED_CODE;
        for (int k = 1; k <= 255; ++k) {
            const std::string& entry = k == SPACE_CODE ? std::string(" ") : table[k];
            if (!entry.empty() && copy.compare(pos, entry.size(), entry) == 0) {
                taken = k;
                break;
            }
        }
        coded += static_cast<char>(taken);
        std::size_t step = taken == SPACE_CODE ? 1 : table[taken].size();
        pos += step ? step : 1;
    }
    return coded;
}

std::string decode_word(const TableEntries& table, int cyrillic_set, std::string_view coded) {
    std::string text;
    for (char c : coded) {
        auto code = static_cast<std::uint8_t>(c);
        text += code == SPACE_CODE ? std::string(" ") : table[code];
    }
    if (cyrillic_set == 2)
        for (char& c : text) c = static_cast<char>(stored_to_r_set(static_cast<std::uint8_t>(c)));
    return text;
}

}  // namespace dict_import
