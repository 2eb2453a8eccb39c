// The notice screen, drawn one character at a time with INT 10h functions 02h and 09h.
#include "disknote/notice_drawing.h"

#include <optional>

#include "pc/bios_calls.h"

namespace disknote {
namespace {

// Accepts upper and lower case and gives the digit's value from 0 to 15. Callers use nullopt to
// decide that a "~" does not start a colour escape.
std::optional<std::uint8_t> hex_value(std::uint8_t c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

bool line_end(std::uint8_t c) { return c == '\r' || c == '\n'; }

// Function 09h writes without moving the cursor, so each character gets its own set_cursor on page
// 0 with a count of 1.
void put_char(Disknote& d, int row, int col, std::uint8_t ch, std::uint8_t attr) {
    pc::bios::set_cursor(d.pc, row, col, 0);
    pc::bios::write_char_attr(d.pc, ch, attr, 1);
}

void put_row(Disknote& d, int row, const std::array<std::uint8_t, SCREEN_COLUMNS>& text) {
    for (int col = 0; col < SCREEN_COLUMNS; ++col)
        put_char(d, row, col, text[static_cast<std::size_t>(col)], FRAME_ATTR);
}

// The last digits of value, with leading zeros, into text from position at.
void put_digits(std::array<std::uint8_t, SCREEN_COLUMNS>& text, std::size_t at, int digits, int value) {
    // Fills from the rightmost position leftwards and keeps only the low digits. For example,
    // 12345 with 4 digits becomes "2345", and 7 becomes "0007".
    for (int i = digits - 1; i >= 0; --i) {
        text[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

bool parse_colour_escape(Disknote& d, std::uint32_t at) {
    auto high = hex_value(d.notice.at(at));
    auto low = hex_value(d.notice.at(at + 1));
    if (!high || !low) return false;
    // The first digit is the high nibble: "~1E" sets notice_attr to 1Eh.
    d.notice_attr = static_cast<std::uint8_t>(*high << 4 | *low);
    return true;
}

void apply_leading_escape(Disknote& d) {
    // The length check keeps an empty text from being read at TEXT_ADDRESS. A later escape's
    // colour is not undone here; only the leading one is applied.
    if (d.notice.text_length() > 0 && d.notice.at(TEXT_ADDRESS) == ESCAPE) parse_colour_escape(d, TEXT_ADDRESS + 1);
}

void draw_line(Disknote& d, std::uint32_t at) {
    int col = 0;
    // Stops after the last screen column even in mid-line, so the rest of a long line is not
    // drawn.
    while (col < SCREEN_COLUMNS) {
        // The cursor is placed before the line-end test as well, so a line that ends early leaves
        // the cursor at its end.
        pc::bios::set_cursor(d.pc, d.draw_row, col, 0);
        std::uint8_t c = d.notice.at(at);
        if (line_end(c)) return;
        // "~~" is tested before the colour case, so "~~1E" shows "~1E" in the current colour. A
        // "~" followed by anything else falls to the last branch and is drawn as "~".
        if (c == ESCAPE && d.notice.at(at + 1) == ESCAPE) {
            at += 2;  // "~~" is one "~"
        } else if (c == ESCAPE && hex_value(d.notice.at(at + 1))) {
            // On failure only the "~" is skipped, so "~1x" shows "1x". Either way the escape takes
            // no column.
            at += parse_colour_escape(d, at + 1) ? 3 : 1;  // no column; a lone digit is text
            continue;
        } else {
            at += 1;
        }
        pc::bios::write_char_attr(d.pc, c, d.notice_attr, 1);
        ++col;
    }
}

void draw_text_row(Disknote& d, int row, int line) {
    std::uint32_t at = d.notice.line_table(line);
    // Escape characters count as skipped columns too. A line shorter than the offset returns
    // before draw_row is set, so the row keeps what was there; draw_banner has already blanked it.
    for (int skipped = 0; skipped < d.column_offset; ++skipped, ++at)
        if (line_end(d.notice.at(at))) return;
    d.draw_row = static_cast<std::uint16_t>(row);
    draw_line(d, at);
}

void draw_page(Disknote& d) {
    for (int row = FIRST_TEXT_ROW; row <= LAST_TEXT_ROW; ++row) {
        int line = d.top_line + row - FIRST_TEXT_ROW;
        // The line table's last entry marks the end of the text, so line is only drawn while line
        // + 1 is a valid entry.
        if (line + 1 >= d.notice.line_count()) return;  // the end entry is no line
        draw_text_row(d, row, line);
    }
}

void draw_banner(Disknote& d) {
    // A count of 0 blanks the whole text area with notice_attr before the banner row is rewritten.
    pc::bios::scroll_up(d.pc, 0, d.notice_attr, FIRST_TEXT_ROW, 0, LAST_TEXT_ROW, SCREEN_COLUMNS - 1);
    put_row(d, 0, d.banner_line);
}

void draw_status(Disknote& d) {
    // Both numbers are shown 1-based: top_line 0 and column_offset 0 appear as 0001 and 001.
    put_digits(d.status_template, STATUS_LINE_AT, 4, d.top_line + 1);
    put_digits(d.status_template, STATUS_COLUMN_AT, 3, d.column_offset + 1);
    put_row(d, STATUS_ROW, d.status_template);
}

}  // namespace disknote
