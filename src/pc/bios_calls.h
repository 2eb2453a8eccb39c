// The BIOS services the program calls, as functions that load the registers and
// raise the interrupt, so that a hook on the vector sees every call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "pc/pc.h"
#include "pc/scan_codes.h"

namespace pc::bios {

struct CursorPosition {
    int row = 0;
    int col = 0;
};

// INT 10h
// clang-format off
void set_cursor(Pc& pc, int row, int col, int page);                      // function 02h
CursorPosition get_cursor(Pc& pc, int page);                              // function 03h
void scroll_up(Pc& pc, int lines, std::uint8_t attr, int top, int left,   // function 06h
               int bottom, int right);
void scroll_down(Pc& pc, int lines, std::uint8_t attr, int top, int left, // function 07h
                 int bottom, int right);
void write_char_attr(Pc& pc, std::uint8_t ch, std::uint8_t attr, int count);  // function 09h
void teletype(Pc& pc, std::uint8_t ch);                                   // function 0Eh
// clang-format on

// INT 10h function 11h: the character generator, block 0. AL of the functions:
constexpr std::uint8_t LOAD_USER_FONT = 0x00;  // ES:BP glyphs, CX count, DX first code, BH rows
constexpr std::uint8_t LOAD_ROM_8X14 = 0x01;
constexpr std::uint8_t LOAD_ROM_8X8 = 0x02;
constexpr std::uint8_t LOAD_ROM_8X16 = 0x04;
constexpr std::uint8_t LOAD_USER_FONT_SET_HEIGHT = 0x10;
constexpr std::uint8_t LOAD_ROM_8X14_SET_HEIGHT = 0x11;  // 10h to 14h: as 00h to 04h, and the
constexpr std::uint8_t LOAD_ROM_8X8_SET_HEIGHT = 0x12;   // character height becomes the
constexpr std::uint8_t LOAD_ROM_8X16_SET_HEIGHT = 0x14;  // font's
constexpr std::uint8_t FONT_INFORMATION = 0x30;
// BH of function 1130h: the table whose address it returns.
constexpr std::uint8_t FONT_VECTOR_1FH = 0x00;
constexpr std::uint8_t FONT_VECTOR_43H = 0x01;
constexpr std::uint8_t FONT_ROM_8X14 = 0x02;
constexpr std::uint8_t FONT_ROM_8X8 = 0x03;
constexpr std::uint8_t FONT_ROM_8X8_UPPER = 0x04;
constexpr std::uint8_t FONT_ALTERNATE_9X14 = 0x05;
constexpr std::uint8_t FONT_ROM_8X16 = 0x06;
constexpr std::uint8_t FONT_ALTERNATE_9X16 = 0x07;

struct FontInformation {
    int bytes_per_character = 0;  // CX: the character height
    int last_row = 0;             // DL: rows on the screen less one
    FarPtr table;                 // ES:BP
};

// clang-format off
void load_user_font(Pc& pc, std::span<const std::uint8_t> bitmaps, int count, int first,  // function 1100h
                    int rows);
void load_rom_font(Pc& pc, std::uint8_t function);             // functions 1101h to 1114h
// clang-format on
// Changes the character height as an application does: the ROM font of that height
// (1114h, 1111h, 1112h), or for another height the 8x8 ROM font and no user glyphs
// with the height in BH (1102h, 1110h).
void set_character_height(Pc& pc, int rows);
FontInformation font_information(Pc& pc, std::uint8_t table);  // function 1130h

// INT 16h
// clang-format off
KeyCode read_key(Pc& pc);                      // function 00h: waits through the event pump
std::optional<KeyCode> peek_key(Pc& pc);       // function 01h: the next key, left in the ring
bool store_key(Pc& pc, std::uint8_t scan_code, std::uint8_t char_code);  // function 05h; false when full
// clang-format on

// INT 29h: DOS's direct console output, character by character through the
// teletype: BEL beeps, CR returns, LF moves one row down in the same column.
void console_write(Pc& pc, std::string_view text);

}  // namespace pc::bios
