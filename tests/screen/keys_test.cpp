// Keystrokes read, dropped and stored through the BIOS, and the keyboard flags word.
#include <gtest/gtest.h>

#include "pc/bios_calls.h"
#include "pc/bios_data.h"
#include "screen/text_screen.h"
#include "support/rig.h"

namespace {

TEST(Keys, FlushKeysDropsEveryWaitingKeystroke) {
    // 15 is the most the BIOS buffer holds, as the next test shows.
    for (int waiting : {0, 3, 15}) {
        rig::Rig rig(rig::Drive::empty);
        for (int i = 0; i < waiting; ++i) screen::store_key(rig.program, 0x1E, 'a');
        screen::flush_keys(rig.program);  // returns without waiting: no event is queued
        EXPECT_FALSE(pc::bios::peek_key(rig.pc).has_value()) << waiting;
    }
}

TEST(Keys, StoredKeystrokesAreReadInOrderAndAFullBufferDropsMore) {
    rig::Rig rig(rig::Drive::empty);
    // Sixteen are stored but only fifteen come back, each as scan code << 8 | character, e.g. 10h
    // and 'a' give 1061h; the sixteenth is dropped.
    for (int i = 0; i < 16; ++i) screen::store_key(rig.program, 0x10, static_cast<std::uint8_t>('a' + i));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(screen::read_key(rig.program), 0x1000 | ('a' + i));
    EXPECT_FALSE(pc::bios::peek_key(rig.pc).has_value());
}

TEST(Keys, ReadKeyWaitsForTheNextKeystroke) {
    rig::Rig rig(rig::Drive::empty);
    // The tick comes first, so read_key must wait through it to F8, which reads as 4200h: scan
    // 42h, character 0.
    rig.queue_events({pc::Event::tick()});
    rig.queue("F8");
    EXPECT_EQ(screen::read_key(rig.program), 0x4200);
}

TEST(Keys, SetShiftStateWritesTheKeyboardFlagsWord) {
    rig::Rig rig(rig::Drive::empty);
    // All bits are set first, so zeros read back show that both bytes of the word were written.
    rig.pc.set_keyboard_flags(0xFFFF);
    screen::set_shift_state(rig.program, 6);
    EXPECT_EQ(rig.pc.memory.read_word(pc::BDA_KEYBOARD_FLAGS), 6);
    screen::set_shift_state(rig.program, 0);
    EXPECT_EQ(rig.pc.memory.read_byte(pc::BDA_KEYBOARD_FLAGS), 0);
    EXPECT_EQ(rig.pc.memory.read_byte(pc::BDA_KEYBOARD_FLAGS_2), 0);
}

}  // namespace
