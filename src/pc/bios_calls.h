// The BIOS services the program calls, as functions that load the registers and
// raise the interrupt, so that a hook on the vector sees every call.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/pc.h"
#include "pc/scan_codes.h"

namespace pc::bios {

struct CursorPosition {
    int row = 0;
    int col = 0;
};

// INT 10h
void set_cursor(Pc& pc, int row, int col, int page);                      // function 02h
CursorPosition get_cursor(Pc& pc, int page);                              // function 03h
void scroll_up(Pc& pc, int lines, std::uint8_t attr, int top, int left,   // function 06h
               int bottom, int right);
void scroll_down(Pc& pc, int lines, std::uint8_t attr, int top, int left, // function 07h
                 int bottom, int right);
void write_char_attr(Pc& pc, std::uint8_t ch, std::uint8_t attr, int count);  // function 09h
void teletype(Pc& pc, std::uint8_t ch);                                   // function 0Eh

// INT 16h
KeyCode read_key(Pc& pc);                      // function 00h: waits through the event pump
std::optional<KeyCode> peek_key(Pc& pc);       // function 01h: the next key, left in the ring
bool store_key(Pc& pc, std::uint8_t scan_code, std::uint8_t char_code);  // function 05h; false when full

// INT 29h: DOS's direct console output, character by character through the
// teletype: BEL beeps, CR returns, LF moves one row down in the same column.
void console_write(Pc& pc, std::string_view text);

}  // namespace pc::bios
