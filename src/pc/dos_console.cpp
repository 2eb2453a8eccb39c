// DOS's console functions over the BIOS keyboard and the console output.
#include "pc/dos_console.h"

#include <algorithm>
#include <string>

#include "pc/bios_calls.h"

namespace pc::dos {
namespace {

constexpr std::uint8_t BS = 0x08, CR = 0x0D, ESC = 0x1B;

void echo(Pc& pc, std::string_view text) { bios::console_write(pc, text); }

}  // namespace

void stdout_to_console(Pc& pc) {
    pc.set_stdout_sink([&pc](std::string_view text) {
        // Characters are echoed one at a time, so a newline anywhere in the text becomes CR LF.
        for (char c : text) echo(pc, c == '\n' ? std::string_view("\r\n") : std::string_view(&c, 1));
    });
}

// Without a "$", find gives npos and substr keeps the whole text.
void print_string(Pc& pc, std::string_view text) { echo(pc, text.substr(0, text.find('$'))); }

void buffered_input(Pc& pc, std::span<std::uint8_t> record) {
    if (record.size() < 3 || record[0] == 0) return;
    // The CR takes one place, and the span must also hold the two header bytes. For record[0] = 5
    // in an 8-byte span, room is 5: four characters go in record[2..5], the fifth beeps, and the
    // CR goes in record[6].
    std::size_t room = std::min<std::size_t>(record[0], record.size() - 2);  // with the CR
    // The column where input began, so that Esc can indent the fresh line to start under the old
    // one.
    int start_col = bios::get_cursor(pc, 0).col;
    std::size_t count = 0;
    for (;;) {
        // Only the low byte of the key is used; keys that give no character have 0 there and fall
        // through every branch below.
        std::uint8_t ch = static_cast<std::uint8_t>(bios::read_key(pc) & 0xFF);
        if (ch == CR) break;
        if (ch == BS) {
            if (count > 0) {
                --count;
                echo(pc, "\b \b");
            }
        } else if (ch == ESC) {
            count = 0;
            echo(pc, "\\\r\n" + std::string(static_cast<std::size_t>(start_col), ' '));
        } else if (ch >= 0x20) {
            if (count + 1 >= room) {
                pc.beep();
                continue;
            }
            record[2 + count++] = ch;
            echo(pc, std::string(1, static_cast<char>(ch)));
        }
    }
    record[1] = static_cast<std::uint8_t>(count);
    record[2 + count] = CR;
    echo(pc, "\r");
}

}  // namespace pc::dos
