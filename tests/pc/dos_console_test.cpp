// DOS console input and output: "$" texts and the buffered line input.
#include <gtest/gtest.h>

#include <array>

#include "pc/bios_calls.h"
#include "pc/dos_console.h"
#include "support/rig.h"

namespace {

// The cursor starts at row 2, column 0. The CR returns to column 0, and each of the two LFs moves
// down one row, so "cd" lands on row 4. Printing stops at the "$", so "ef" is never written and
// the cursor is left just after "cd", at column 2.
TEST(DosPrintString, WritesAtTheCursorUpToTheDollar) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::set_cursor(rig.pc, 2, 0, 0);
    pc::dos::print_string(rig.pc, "ab\r\n\ncd$ef");
    EXPECT_EQ(rig.row_text(2, 0, 3), "ab ");
    EXPECT_EQ(rig.row_text(4, 0, 3), "cd ");
    auto cursor = pc::bios::get_cursor(rig.pc, 0);
    EXPECT_EQ(cursor.row, 4);
    EXPECT_EQ(cursor.col, 2);
}

// One scripted line input. The keys are queued in order, room goes into the record's first byte,
// and line and beeps are what the input must end with.
struct InputCase {
    const char* what;
    std::vector<std::string> keys;
    std::uint8_t room;
    std::string line;
    int beeps;
};

TEST(DosBufferedInput, ReadsALineWithItsEditingKeys) {
    // In the room 3 case, "a" and "b" take two bytes and the third is kept for the CR. So "c" and
    // "d" are each refused with a beep: the line is "ab" and there are two beeps.
    const InputCase cases[] = {
        {"Enter alone", {"Enter"}, 64, "", 0},
        {"typed text", {"a", "B", ".", "Enter"}, 64, "aB.", 0},
        {"Backspace takes one back", {"a", "b", "Backspace", "c", "Enter"}, 64, "ac", 0},
        {"Backspace on nothing", {"Backspace", "x", "Enter"}, 64, "x", 0},
        {"the room keeps one byte for the CR", {"a", "b", "c", "d", "Enter"}, 3, "ab", 2},
        {"Esc starts afresh", {"a", "b", "Esc", "c", "Enter"}, 64, "c", 0},
        {"keys without a character", {"Up", "F1", "a", "Enter"}, 64, "a", 0},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        rig::Rig rig(rig::Drive::empty);
        for (const std::string& key : c.keys) rig.queue(key);
        // The record follows the DOS line input layout. Byte 0 is the room, byte 1 the count of
        // characters read, then come the characters and the CR. 66 bytes hold a room of 64 plus
        // the two header bytes.
        std::array<std::uint8_t, 66> record{};
        record[0] = c.room;
        pc::dos::buffered_input(rig.pc, record);
        std::string line(record.begin() + 2, record.begin() + 2 + record[1]);
        EXPECT_EQ(line, c.line);
        // The CR always follows the characters but is not counted in byte 1, so an empty line
        // still has its CR at offset 2.
        EXPECT_EQ(record[2 + record[1]], 0x0D);
        EXPECT_EQ(rig.pc.beep_count(), c.beeps);
    }
}

TEST(DosBufferedInput, EchoesAtTheCursor) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::set_cursor(rig.pc, 5, 9, 0);
    for (const char* key : {"n", "o", "x", "Backspace", "t", "e", "Enter"}) rig.queue(key);
    // Only byte 0 is set to 64; the rest of the record starts at zero.
    std::array<std::uint8_t, 66> record{64};
    pc::dos::buffered_input(rig.pc, record);
    // The echo starts at column 9. The "x" is shown and then erased by the Backspace, so only
    // "note" is left, at columns 9 to 12.
    EXPECT_EQ(rig.row_text(5, 0, 16), "         note   ");
}

}  // namespace
