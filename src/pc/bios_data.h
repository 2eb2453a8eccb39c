// Named locations of the BIOS data area (segment 0040h) and of display memory.
#pragma once

#include <cstdint>

namespace pc {

// BIOS data area, as linear addresses.
constexpr std::uint32_t BDA_KEYBOARD_FLAGS = 0x417;    // word: flag bytes 0417h and 0418h
constexpr std::uint32_t BDA_KEYBOARD_FLAGS_2 = 0x418;  // held-key bits
constexpr std::uint32_t BDA_KEYBOARD_HEAD = 0x41A;     // offset (in 0040h) of the next key to read
constexpr std::uint32_t BDA_KEYBOARD_TAIL = 0x41C;     // offset of the next free slot
constexpr std::uint16_t KEYBOARD_RING_START = 0x1E;    // 16 words, 001Eh to 003Dh
constexpr std::uint16_t KEYBOARD_RING_END = 0x3E;
constexpr std::uint32_t BDA_VIDEO_MODE = 0x449;
constexpr std::uint32_t BDA_SCREEN_COLUMNS = 0x44A;
constexpr std::uint32_t BDA_CURSOR_POSITIONS = 0x450;  // eight words (column, row), one per page
constexpr std::uint32_t BDA_ACTIVE_PAGE = 0x462;
constexpr std::uint32_t BDA_TIMER_TICKS = 0x46C;       // double word, counted by INT 08h
constexpr std::uint32_t BDA_CHARACTER_HEIGHT = 0x485;  // scan lines per character
constexpr std::uint16_t BIOS_DATA_SEGMENT = 0x0040;

// Bits of the keyboard flags byte at 0417h.
namespace shift_bits {
constexpr std::uint16_t RIGHT_SHIFT = 0x01;
constexpr std::uint16_t LEFT_SHIFT = 0x02;
constexpr std::uint16_t CTRL = 0x04;
constexpr std::uint16_t ALT = 0x08;
constexpr std::uint16_t SCROLL_LOCK_ON = 0x10;
constexpr std::uint16_t NUM_LOCK_ON = 0x20;
constexpr std::uint16_t CAPS_LOCK_ON = 0x40;
constexpr std::uint16_t INSERT_ON = 0x80;
// Held-key bits of the byte at 0418h, as seen in the flags word.
constexpr std::uint16_t LEFT_CTRL_HELD = 0x0100;
constexpr std::uint16_t LEFT_ALT_HELD = 0x0200;
constexpr std::uint16_t SCROLL_LOCK_HELD = 0x1000;
constexpr std::uint16_t NUM_LOCK_HELD = 0x2000;
constexpr std::uint16_t CAPS_LOCK_HELD = 0x4000;
constexpr std::uint16_t INSERT_HELD = 0x8000;
}  // namespace shift_bits

// Display memory: the monochrome adapter in video mode 7, the colour adapter otherwise.
constexpr std::uint16_t MONO_SEGMENT = 0xB000;
constexpr std::uint16_t COLOUR_SEGMENT = 0xB800;
constexpr std::uint8_t MONO_VIDEO_MODE = 7;
constexpr std::uint8_t COLOUR_TEXT_MODE = 3;
constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;
constexpr int VGA_CHARACTER_HEIGHT = 16;                                // scan lines per character after a mode set
constexpr std::uint32_t PAGE_BYTES = SCREEN_ROWS * SCREEN_COLUMNS * 2;  // 4000

// Where DOS keeps its busy flag in this machine.
constexpr std::uint16_t DOS_DATA_SEGMENT = 0x0070;
constexpr std::uint16_t INDOS_OFFSET = 0x0100;

// Where the BIOS's own interrupt handlers live.
constexpr std::uint16_t ROM_BIOS_SEGMENT = 0xF000;

// The video BIOS ROM: the ROM fonts that INT 10h function 1130h points at, and an
// empty table of 9-dot replacement glyphs.
constexpr std::uint16_t VIDEO_ROM_SEGMENT = 0xC000;
constexpr std::uint16_t NO_ALTERNATE_GLYPHS_OFFSET = 0x0080;
constexpr std::uint16_t ROM_FONT_8X8_OFFSET = 0x0100;   // 2048 bytes
constexpr std::uint16_t ROM_FONT_8X14_OFFSET = 0x0900;  // 3584 bytes
constexpr std::uint16_t ROM_FONT_8X16_OFFSET = 0x1700;  // 4096 bytes

// Conventional memory through which the program hands a buffer to a BIOS call that
// takes a far pointer (the glyphs of INT 10h function 1100h).
constexpr std::uint16_t CALL_BUFFER_SEGMENT = 0x0100;
constexpr std::uint32_t CALL_BUFFER_SIZE = 0x10000;

}  // namespace pc
