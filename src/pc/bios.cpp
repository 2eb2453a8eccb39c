// The ROM BIOS of the emulated PC: the handlers at the end of each interrupt chain.
#include <algorithm>

#include "pc/bios_calls.h"
#include "pc/bios_fonts.h"
#include "pc/keyboard_ring.h"

namespace pc {
namespace {

constexpr std::uint8_t BLANK = 0x20;
constexpr std::uint8_t DEFAULT_ATTR = 0x07;
constexpr std::uint8_t BEL = 0x07, BS = 0x08, LF = 0x0A, CR = 0x0D;

// Each page has a word at 0450h + 2 * page, with the column in the low byte and the row in the
// high byte. The page is masked to 0 to 7, so page 9 shares page 1's slot.
std::uint32_t cursor_slot(int page) { return BDA_CURSOR_POSITIONS + 2 * (page & 7); }

bios::CursorPosition read_cursor(const Pc& pc, int page) {
    return {pc.memory.read_byte(cursor_slot(page) + 1), pc.memory.read_byte(cursor_slot(page))};
}

void write_cursor(Pc& pc, int page, int row, int col) {
    pc.memory.write_byte(cursor_slot(page), static_cast<std::uint8_t>(col));
    pc.memory.write_byte(cursor_slot(page) + 1, static_cast<std::uint8_t>(row));
}

// Cells always go to the displayed page, whatever page the cursor belongs to. A cell past the end
// of the page is ignored.
void put_cell(Pc& pc, int row, int col, std::uint8_t ch, std::uint8_t attr) {
    auto page = pc.video_page();
    std::size_t at = static_cast<std::size_t>(row * SCREEN_COLUMNS + col) * 2;
    if (at + 1 >= page.size()) return;
    page[at] = ch;
    page[at + 1] = attr;
}

// This function does no bounds check; scroll clamps bottom and right before calling it.
void copy_row_part(Pc& pc, int from_row, int to_row, int left, int right) {
    auto page = pc.video_page();
    for (int c = left; c <= right; ++c) {
        std::size_t from = static_cast<std::size_t>(from_row * SCREEN_COLUMNS + c) * 2;
        std::size_t to = static_cast<std::size_t>(to_row * SCREEN_COLUMNS + c) * 2;
        page[to] = page[from];
        page[to + 1] = page[from + 1];
    }
}

// INT 10h functions 06h and 07h: move the window's rows and blank the ones uncovered.
void scroll(Pc& pc, bool up, int lines, std::uint8_t attr, int top, int left, int bottom, int right) {
    bottom = std::min(bottom, SCREEN_ROWS - 1);
    right = std::min(right, SCREEN_COLUMNS - 1);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    // A count of 0, or one larger than the window, blanks the whole window. For example, top 5,
    // bottom 9 and 2 lines up: rows 7 to 9 move to rows 5 to 7, then rows 8 and 9 are blanked.
    if (lines <= 0 || lines > height) lines = height;
    if (up) {
        for (int r = top; r <= bottom - lines; ++r) copy_row_part(pc, r + lines, r, left, right);
        for (int r = bottom - lines + 1; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) put_cell(pc, r, c, BLANK, attr);
    } else {
        // Scrolling down copies from the bottom up, so no source row is overwritten before it is
        // read.
        for (int r = bottom; r >= top + lines; --r) copy_row_part(pc, r - lines, r, left, right);
        for (int r = top; r < top + lines; ++r)
            for (int c = left; c <= right; ++c) put_cell(pc, r, c, BLANK, attr);
    }
}

// The cursor of the active page is used. Only the character byte is written, so the cell's
// attribute stays as it was. BEL returns without moving the cursor, and LF keeps the column.
void teletype_output(Pc& pc, std::uint8_t ch) {
    int page = pc.memory.read_byte(BDA_ACTIVE_PAGE);
    auto [row, col] = read_cursor(pc, page);
    switch (ch) {
        case BEL: pc.beep(); return;
        case BS:
            if (col > 0) --col;
            break;
        case CR: col = 0; break;
        case LF: ++row; break;
        default: {
            auto cells = pc.video_page();
            std::size_t at = static_cast<std::size_t>(row * SCREEN_COLUMNS + col) * 2;
            if (at < cells.size()) cells[at] = ch;
            if (++col >= SCREEN_COLUMNS) {
                col = 0;
                ++row;
            }
        }
    }
    // Running past row 24, for example writing at row 24 column 79, scrolls the whole screen up
    // one line with attribute 07h and leaves the cursor on row 24.
    if (row >= SCREEN_ROWS) {
        scroll(pc, true, 1, DEFAULT_ATTR, 0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1);
        row = SCREEN_ROWS - 1;
    }
    write_cursor(pc, page, row, col);
}

// Functions not listed leave the registers unchanged. Function 03h always reports cursor shape
// 0607h, and function 0Fh always reports 80 columns.
void video_service(Pc& pc, Registers& r) {
    switch (r.ah()) {
        case 0x00: pc.set_video_mode(r.al() & 0x7F); break;
        case 0x02: write_cursor(pc, r.bh(), r.dh(), r.dl()); break;
        case 0x03: {
            auto [row, col] = read_cursor(pc, r.bh());
            r.set_dh(static_cast<std::uint8_t>(row));
            r.set_dl(static_cast<std::uint8_t>(col));
            r.cx = 0x0607;
            break;
        }
        case 0x06: scroll(pc, true, r.al(), r.bh(), r.ch(), r.cl(), r.dh(), r.dl()); break;
        case 0x07: scroll(pc, false, r.al(), r.bh(), r.ch(), r.cl(), r.dh(), r.dl()); break;
        // Function 09h writes CX cells from the cursor without moving it, running on into the
        // following rows and stopping at the end of the screen.
        case 0x09: {
            auto [row, col] = read_cursor(pc, r.bh());
            for (int i = 0; i < r.cx; ++i) {
                int at = row * SCREEN_COLUMNS + col + i;
                if (at >= SCREEN_ROWS * SCREEN_COLUMNS) break;
                put_cell(pc, at / SCREEN_COLUMNS, at % SCREEN_COLUMNS, r.al(), r.bl());
            }
            break;
        }
        case 0x0E: teletype_output(pc, r.al()); break;
        case 0x11: character_generator_service(pc, r); break;
        case 0x0F:
            r.set_al(pc.video_mode());
            r.set_ah(SCREEN_COLUMNS);
            r.set_bh(pc.memory.read_byte(BDA_ACTIVE_PAGE));
            break;
        default: break;
    }
}

// Functions 00h and 10h pump events until a key arrives, then remove it. Functions 01h and 11h set
// ZF when the ring is empty and otherwise copy the next key into AX, leaving it in the ring.
// Function 05h returns AL 0 when the key is stored and 1 when the ring is full.
void keyboard_service(Pc& pc, Registers& r) {
    KeyboardRing ring(pc.memory);
    switch (r.ah()) {
        case 0x00:
        case 0x10:
            while (ring.empty()) pc.wait_event();
            r.ax = ring.pop();
            break;
        case 0x01:
        case 0x11:
            r.set_zero_flag(ring.empty());
            if (!ring.empty()) r.ax = ring.front();
            break;
        case 0x02: r.set_al(pc.memory.read_byte(BDA_KEYBOARD_FLAGS)); break;
        case 0x05: r.set_al(ring.push(r.cx) ? 0 : 1); break;
        default: break;
    }
}

// Keeps the shift flags up to date; true when the scan code was a shift or lock key.
bool update_shift_flags(Pc& pc, std::uint8_t scan_code) {
    using namespace shift_bits;
    bool release = (scan_code & RELEASE_BIT) != 0;
    std::uint8_t key = scan_code & 0x7F;
    std::uint16_t flags = pc.keyboard_flags();
    auto hold = [&](std::uint16_t bits) { flags = release ? (flags & ~bits) : (flags | bits); };
    // The on bit flips only on a press while the held bit is clear, so typematic repeats do not
    // toggle again. For example: Caps Lock pressed turns on and marks held, a repeat changes
    // nothing, and the release clears held.
    auto lock = [&](std::uint16_t on_bit, std::uint16_t held_bit) {
        if (!release && !(flags & held_bit)) flags ^= on_bit;
        hold(held_bit);
    };
    switch (key) {
        case scan::LEFT_SHIFT: hold(LEFT_SHIFT); break;
        case scan::RIGHT_SHIFT: hold(RIGHT_SHIFT); break;
        case scan::CTRL: hold(CTRL | LEFT_CTRL_HELD); break;
        case scan::ALT: hold(ALT | LEFT_ALT_HELD); break;
        case scan::CAPS_LOCK: lock(CAPS_LOCK_ON, CAPS_LOCK_HELD); break;
        case scan::NUM_LOCK: lock(NUM_LOCK_ON, NUM_LOCK_HELD); break;
        case scan::SCROLL_LOCK: lock(SCROLL_LOCK_ON, SCROLL_LOCK_HELD); break;
        case scan::INSERT:
            lock(INSERT_ON, INSERT_HELD);
            pc.set_keyboard_flags(flags);
            // Insert also returns false, so its make code goes on to translate_scan and is stored
            // as a keystroke.
            return false;  // Insert is also a keystroke
        default: return false;
    }
    pc.set_keyboard_flags(flags);
    return true;
}

// INT 09h: read the scan code, keep the shift flags, store the keystroke.
void keyboard_interrupt(Pc& pc, Registers&) {
    std::uint8_t scan_code = pc.in(0x60);
    // Key releases are never stored, and a translation of 0 stores nothing.
    if (!update_shift_flags(pc, scan_code) && !(scan_code & RELEASE_BIT)) {
        KeyCode key = translate_scan(scan_code, pc.keyboard_flags());
        if (key != 0) KeyboardRing(pc.memory).push(key);
    }
    // The end-of-interrupt command to the interrupt controller at port 20h lets the next hardware
    // interrupt through.
    pc.out(0x20, 0x20);
}

// INT 08h: count the tick.
void timer_interrupt(Pc& pc, Registers&) {
    // The count is a double word kept as two words. When the low word wraps from FFFFh to 0, the
    // high word goes up by one.
    pc.memory.write_word(BDA_TIMER_TICKS, static_cast<std::uint16_t>(pc.memory.read_word(BDA_TIMER_TICKS) + 1));
    if (pc.memory.read_word(BDA_TIMER_TICKS) == 0)
        pc.memory.write_word(BDA_TIMER_TICKS + 2,
                             static_cast<std::uint16_t>(pc.memory.read_word(BDA_TIMER_TICKS + 2) + 1));
    pc.out(0x20, 0x20);
}

// Every disk function reports success, with AH 0 and carry clear, without touching any disk.
void disk_service(Pc&, Registers& r) {
    r.set_ah(0);
    r.set_carry_flag(false);
}

// INT 29h goes on through INT 10h function 0Eh, so a hook on either vector sees the character.
void fast_console_output(Pc& pc, Registers& r) { bios::teletype(pc, r.al()); }

// This stub serves vectors 1Bh, 23h, 24h and 28h and does nothing.
void return_from_interrupt(Pc&, Registers&) {}

}  // namespace

void Pc::install_bios() {
    struct Entry {
        std::uint8_t vector;
        Handler handler;
    };
    const Entry entries[] = {
        {0x08, timer_interrupt},       {0x09, keyboard_interrupt},    {0x10, video_service},
        {0x13, disk_service},          {0x16, keyboard_service},      {0x1B, return_from_interrupt},
        {0x23, return_from_interrupt}, {0x24, return_from_interrupt}, {0x28, return_from_interrupt},
        {0x29, fast_console_output},
    };
    for (const Entry& e : entries) {
        // Each handler gets a 16-byte slot at F000:E000 + vector * 10h; for example, INT 10h goes
        // to F000:E100 and INT 29h to F000:E290. The vector is then pointed at that slot.
        FarPtr address{ROM_BIOS_SEGMENT, static_cast<std::uint16_t>(0xE000 + e.vector * 0x10)};
        place_code(address, e.handler);
        set_vector(e.vector, address);
    }
    install_video_rom(*this);
}

namespace bios {

// Each wrapper in this namespace raises the interrupt instead of calling the handler directly, and
// row, column and page are cut to bytes.
void set_cursor(Pc& pc, int row, int col, int page) {
    Registers r;
    r.set_ah(0x02);
    r.set_bh(static_cast<std::uint8_t>(page));
    r.set_dh(static_cast<std::uint8_t>(row));
    r.set_dl(static_cast<std::uint8_t>(col));
    pc.interrupt(0x10, r);
}

CursorPosition get_cursor(Pc& pc, int page) {
    Registers r;
    r.set_ah(0x03);
    r.set_bh(static_cast<std::uint8_t>(page));
    pc.interrupt(0x10, r);
    return {r.dh(), r.dl()};
}

static void scroll_call(Pc& pc, std::uint8_t function, int lines, std::uint8_t attr, int top, int left, int bottom,
                        int right) {
    Registers r;
    r.set_ah(function);
    r.set_al(static_cast<std::uint8_t>(lines));
    r.set_bh(attr);
    r.set_ch(static_cast<std::uint8_t>(top));
    r.set_cl(static_cast<std::uint8_t>(left));
    r.set_dh(static_cast<std::uint8_t>(bottom));
    r.set_dl(static_cast<std::uint8_t>(right));
    pc.interrupt(0x10, r);
}

void scroll_up(Pc& pc, int lines, std::uint8_t attr, int top, int left, int bottom, int right) {
    scroll_call(pc, 0x06, lines, attr, top, left, bottom, right);
}

void scroll_down(Pc& pc, int lines, std::uint8_t attr, int top, int left, int bottom, int right) {
    scroll_call(pc, 0x07, lines, attr, top, left, bottom, right);
}

// The page in BH is always 0, so function 09h uses page 0's cursor.
void write_char_attr(Pc& pc, std::uint8_t ch, std::uint8_t attr, int count) {
    Registers r;
    r.set_ah(0x09);
    r.set_al(ch);
    r.set_bl(attr);
    r.set_bh(0);
    r.cx = static_cast<std::uint16_t>(count);
    pc.interrupt(0x10, r);
}

void teletype(Pc& pc, std::uint8_t ch) {
    Registers r;
    r.set_ah(0x0E);
    r.set_al(ch);
    pc.interrupt(0x10, r);
}

KeyCode read_key(Pc& pc) {
    Registers r;
    r.set_ah(0x00);
    pc.interrupt(0x16, r);
    return r.ax;
}

std::optional<KeyCode> peek_key(Pc& pc) {
    Registers r;
    r.set_ah(0x01);
    pc.interrupt(0x16, r);
    if (r.zero_flag()) return std::nullopt;
    return r.ax;
}

// CH holds the scan code and CL the character, so CX reaches the ring as one word with the scan
// code in the high byte.
bool store_key(Pc& pc, std::uint8_t scan_code, std::uint8_t char_code) {
    Registers r;
    r.set_ah(0x05);
    r.set_ch(scan_code);
    r.set_cl(char_code);
    pc.interrupt(0x16, r);
    return r.al() == 0;
}

// Each byte is sent as its own INT 29h; AH stays 0 because a new Registers is made for every byte.
void console_write(Pc& pc, std::string_view text) {
    for (char c : text) {
        Registers r;
        r.set_al(static_cast<std::uint8_t>(c));
        pc.interrupt(0x29, r);
    }
}

}  // namespace bios
}  // namespace pc
