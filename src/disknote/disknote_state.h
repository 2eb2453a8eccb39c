// The notice viewer's state and its fixed texts and tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "disknote/notice_block.h"
#include "pc/pc.h"

namespace disknote {

constexpr int FIRST_TEXT_ROW = 1;
constexpr int LAST_TEXT_ROW = 23;
constexpr int TEXT_ROWS = LAST_TEXT_ROW - FIRST_TEXT_ROW + 1;
constexpr int STATUS_ROW = 24;
constexpr int SCREEN_COLUMNS = 80;
constexpr std::uint8_t FRAME_ATTR = 0x0F;  // banner and status line
constexpr std::uint8_t START_ATTR = 0x07;
constexpr std::int16_t COLUMN_STEP = 20;
constexpr std::int16_t MAX_COLUMN_OFFSET = 1020;
constexpr std::int16_t PAGE_STEP = 22;

// Row 0: four zero characters (shown blank), the 71-character banner, five more.
constexpr std::string_view BANNER_TEXT = "disknote  -  the notice of this distribution, from the dravimol project";
static_assert(BANNER_TEXT.size() == 71);

// Row 24; the line number goes to positions 64 to 67, the column number to 77 to 79.
constexpr std::string_view STATUS_TEXT = " Esc=Quit     PgUp=Page Up PgDn=Page Down Home=Top End=Bottom";
constexpr std::size_t STATUS_LINE_AT = 64;
constexpr std::size_t STATUS_COLUMN_AT = 77;

// The command keys by scan code; read_command_key returns the index.
enum CommandKey { LEFT, RIGHT, HOME, END, ESC, PGUP, PGDN, DOWN, UP, SAVE };
// index:                                                0     1     2     3     4     5     6     7     8     9
constexpr std::array<std::uint8_t, 10> KEY_SCAN_TABLE = {0x4B, 0x4D, 0x47, 0x4F, 0x01, 0x49, 0x51, 0x50, 0x48, 0x14};

constexpr std::size_t NAME_BUFFER_SIZE = 66;
constexpr std::uint8_t NAME_ROOM = 64;  // the CR included

struct Disknote {
    Disknote(pc::Pc& machine, std::span<const std::uint8_t> block);

    pc::Pc& pc;
    NoticeBlock notice;
    std::int16_t top_line = 0;       // the line shown on row 1
    std::int16_t column_offset = 0;  // stored characters skipped at the start of each shown line
    std::uint16_t draw_row = 0;      // the row draw_line writes
    std::uint8_t notice_attr = START_ATTR;
    std::array<std::uint8_t, SCREEN_COLUMNS> banner_line{};
    std::array<std::uint8_t, SCREEN_COLUMNS> status_template{};
    std::array<std::uint8_t, NAME_BUFFER_SIZE> name_buffer{};  // DOS buffered-input record
};

}  // namespace disknote
