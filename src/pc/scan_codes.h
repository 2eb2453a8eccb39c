// The keyboard's scan codes and the BIOS translation from scan code to KeyCode.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

// The 16-bit BIOS keystroke word: scan code in the high byte, character code in the low byte.
using KeyCode = std::uint16_t;

constexpr std::uint8_t RELEASE_BIT = 0x80;  // make code + 80h is the key's release

// Scan codes of the keys the BIOS treats specially.
namespace scan {
constexpr std::uint8_t ESC = 0x01;
constexpr std::uint8_t BACKSPACE = 0x0E;
constexpr std::uint8_t TAB = 0x0F;
constexpr std::uint8_t ENTER = 0x1C;
constexpr std::uint8_t CTRL = 0x1D;
constexpr std::uint8_t LEFT_SHIFT = 0x2A;
constexpr std::uint8_t RIGHT_SHIFT = 0x36;
constexpr std::uint8_t ALT = 0x38;
constexpr std::uint8_t SPACE = 0x39;
constexpr std::uint8_t CAPS_LOCK = 0x3A;
constexpr std::uint8_t F1 = 0x3B;
constexpr std::uint8_t NUM_LOCK = 0x45;
constexpr std::uint8_t SCROLL_LOCK = 0x46;
constexpr std::uint8_t INSERT = 0x52;
}  // namespace scan

// One row of the translation table: the KeyCode of a key alone, with Shift, with Ctrl
// and with Alt; 0 where that combination gives no keystroke.
struct ScanEntry {
    KeyCode normal, shift, ctrl, alt;
};

constexpr std::size_t SCAN_TABLE_SIZE = 0x59;
extern const std::array<ScanEntry, SCAN_TABLE_SIZE> SCAN_TABLE;

bool is_letter_key(std::uint8_t scan_code);  // Caps Lock swaps its two cases
bool is_keypad_key(std::uint8_t scan_code);  // Num Lock swaps its two meanings

// The KeyCode the BIOS stores for a make code under the given keyboard flags; 0 for none.
KeyCode translate_scan(std::uint8_t scan_code, std::uint16_t keyboard_flags);

}  // namespace pc
