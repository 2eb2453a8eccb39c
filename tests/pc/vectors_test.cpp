// Interrupt vectors: identities, chaining, and the BIOS handlers at the end of each chain.
#include <gtest/gtest.h>

#include "pc/bios_calls.h"
#include "support/rig.h"

// The timer vector starts in the ROM BIOS. The hook counts the ticks and chains on to the BIOS
// handler, so the timer still advances. Once the BIOS vector is put back, the hook is no longer
// called.
TEST(Vectors, HoldFarAddressesThatIdentifyTheirCode) {
    rig::Rig rig(rig::Drive::empty);
    pc::FarPtr bios_timer = rig.pc.get_vector(0x08);
    EXPECT_EQ(bios_timer.segment, pc::ROM_BIOS_SEGMENT);
    int ours = 0;
    pc::FarPtr hook{0x1234, 0x0010};
    rig.pc.place_code(hook, [&](pc::Pc& m, pc::Registers& r) {
        ++ours;
        m.call_far(bios_timer, r);  // chain to the previous handler
    });
    rig.pc.set_vector(0x08, hook);
    EXPECT_EQ(rig.pc.get_vector(0x08), hook);
    EXPECT_EQ(rig.pc.memory.read_word(0x08 * 4), 0x0010);  // stored as offset, then segment
    EXPECT_EQ(rig.pc.memory.read_word(0x08 * 4 + 2), 0x1234);
    rig.ticks(3);
    EXPECT_EQ(ours, 3);
    EXPECT_EQ(rig.pc.timer_ticks(), 3u);

    rig.pc.set_vector(0x08, bios_timer);  // unhooked
    rig.ticks(1);
    EXPECT_EQ(ours, 3);
    EXPECT_EQ(rig.pc.timer_ticks(), 4u);
}

// A vector that points where no code is placed returns at once and leaves the registers as they
// were.
TEST(Vectors, AVectorWithoutCodeActsAsABareReturn) {
    rig::Rig rig(rig::Drive::empty);
    rig.pc.set_vector(0x60, {0x5000, 0});
    pc::Registers r;
    r.ax = 0x1234;
    rig.pc.interrupt(0x60, r);
    EXPECT_EQ(r.ax, 0x1234);
}

// The hook records the InDOS flag at each INT 13h call. The create, write and close make two disk
// calls, both made while DOS was busy, and the flag is back to 0 afterwards.
TEST(DosCalls, MarkDosBusyAndReachTheDiskThroughInt13) {
    rig::Rig rig(rig::Drive::empty);
    std::vector<int> indos_seen;
    pc::FarPtr old_disk = rig.pc.get_vector(0x13);
    rig.pc.place_code({0x3000, 0}, [&](pc::Pc& m, pc::Registers& r) {
        indos_seen.push_back(m.indos());
        m.call_far(old_disk, r);
    });
    rig.pc.set_vector(0x13, {0x3000, 0});
    auto h = rig.pc.dos().create("c:\\x.txt");
    rig.pc.dos().write(h, "abc", 3);
    rig.pc.dos().close(h);
    EXPECT_EQ(indos_seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(rig.pc.indos(), 0);
}

// Mode byte 7 selects mono memory at B000h, and mode 3 selects colour memory at B800h. Colour
// memory at 0xB8000 still holds a blank, so the 'M' went only to mono memory.
TEST(Video, DisplayMemoryFollowsTheModeByte) {
    rig::Rig rig(rig::Drive::empty);
    EXPECT_EQ(rig.pc.video_segment(), pc::COLOUR_SEGMENT);
    rig.pc.memory.write_byte(pc::BDA_VIDEO_MODE, 7);
    EXPECT_EQ(rig.pc.video_segment(), pc::MONO_SEGMENT);
    rig.pc.video_page()[0] = 'M';
    EXPECT_EQ(rig.pc.memory.read_byte(0xB0000), 'M');
    rig.pc.memory.write_byte(pc::BDA_VIDEO_MODE, 3);
    EXPECT_EQ(rig.pc.memory.read_byte(0xB8000), 0x20);
}

TEST(Video, CursorAndScrollServices) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::set_cursor(rig.pc, 12, 40, 0);
    auto at = pc::bios::get_cursor(rig.pc, 0);
    EXPECT_EQ(at.row, 12);
    EXPECT_EQ(at.col, 40);
    // In the 80-column text page, the character byte for row r and column c is at (r * 80 + c) *
    // 2.
    rig.pc.video_page()[(1 * 80 + 1) * 2] = 'x';
    // A line count of 0 blanks the whole window with spaces in attribute 0x07.
    pc::bios::scroll_up(rig.pc, 0, 0x07, 1, 1, 2, 3);  // blank the window
    EXPECT_EQ(rig.char_at(1, 1), ' ');
    EXPECT_EQ(rig.attr_at(1, 1), 0x07);
}
