// The keyboard: the BIOS ring, INT 16h, and the BIOS's translation of key events.
#include <gtest/gtest.h>

#include "pc/bios_calls.h"
#include "pc/keyboard_ring.h"
#include "support/rig.h"

using pc::KeyCode;

// The ring's 16 slots hold at most 15 keystrokes, and the sixteenth store is refused. Each key
// code has the scan code in its high byte and the character in its low byte, for example 0x1E00 |
// 'a'.
TEST(KeyboardRing, HoldsFifteenKeystrokesAndDropsTheSixteenth) {
    rig::Rig rig(rig::Drive::empty);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(pc::bios::store_key(rig.pc, 0x1E, static_cast<std::uint8_t>('a' + i)));
    EXPECT_FALSE(pc::bios::store_key(rig.pc, 0x1E, 'z'));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pc::bios::read_key(rig.pc), 0x1E00 | ('a' + i));
    EXPECT_FALSE(pc::bios::peek_key(rig.pc).has_value());
}

TEST(KeyboardRing, WrapsAroundItsSixteenSlots) {
    rig::Rig rig(rig::Drive::empty);
    // 40 store and read rounds go round the 16 slots more than twice, so the ring's positions
    // wrap, and the ring ends empty.
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(pc::bios::store_key(rig.pc, 0x39, static_cast<std::uint8_t>(round)));
        ASSERT_EQ(pc::bios::read_key(rig.pc), 0x3900 | round);
    }
    EXPECT_EQ(pc::KeyboardRing(rig.pc.memory).size(), 0);
}

TEST(KeyboardRing, PeekLeavesTheKeyAndReadWaitsThroughThePump) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::store_key(rig.pc, 0x1C, 0x0D);
    EXPECT_EQ(pc::bios::peek_key(rig.pc), KeyCode{0x1C0D});
    EXPECT_EQ(pc::bios::read_key(rig.pc), 0x1C0D);

    // read_key waits by running the queued events. The two ticks are handled before Esc arrives,
    // so the timer counts 2. With nothing left queued, the rig throws ScriptExhausted instead of
    // waiting forever.
    rig.queue_events({pc::Event::tick(), pc::Event::tick()});
    rig.queue("Esc");
    EXPECT_EQ(pc::bios::read_key(rig.pc), 0x011B);
    EXPECT_EQ(rig.pc.timer_ticks(), 2u);
    EXPECT_THROW(pc::bios::read_key(rig.pc), rig::ScriptExhausted);
}

struct TranslationCase {
    std::vector<std::string> presses;
    std::vector<KeyCode> keys;
};

// CapsLock turns "a" into "A" and Shift+a back into "a", and pressing it twice undoes it. With
// NumLock on, Up gives '8' with scan code 0x48. Shift keys pressed alone give no key code.
TEST(BiosKeyboardInterrupt, TranslatesKeyEventsToKeyCodes) {
    const TranslationCase cases[] = {
        {{"a"}, {0x1E61}},
        {{"Shift+a"}, {0x1E41}},
        {{"A"}, {0x1E41}},
        {{"Ctrl+h"}, {0x2308}},
        {{"Backspace"}, {0x0E08}},
        {{"Alt+F1"}, {0x6800}},
        {{"F1"}, {0x3B00}},
        {{"Enter", "Esc", "Space"}, {0x1C0D, 0x011B, 0x3920}},
        {{"Up", "PgDn", "Left"}, {0x4800, 0x5100, 0x4B00}},
        {{"CapsLock", "a", "Shift+a"}, {0x1E41, 0x1E61}},
        {{"CapsLock", "CapsLock", "a"}, {0x1E61}},
        {{"NumLock", "Up"}, {0x4838}},
        {{"Alt", "Ctrl", "Shift"}, {}},
        {{"1", "Shift+1"}, {0x0231, 0x0221}},
    };
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        for (const auto& p : c.presses) rig.press(p);
        std::vector<KeyCode> got;
        while (auto key = pc::bios::peek_key(rig.pc)) got.push_back(pc::bios::read_key(rig.pc));
        EXPECT_EQ(got, c.keys) << c.presses.front();
    }
}

TEST(BiosKeyboardInterrupt, KeepsShiftFlagsWhileKeysAreHeld) {
    rig::Rig rig(rig::Drive::empty);
    // These are raw scan codes. A release is the press with 0x80 added, so 0x38 + 0x80 = 0xB8, and
    // only the low byte of the flags is compared.
    rig.key_event(0x38);  // Alt down
    rig.key_event(0x2A);  // left Shift down
    EXPECT_EQ(rig.pc.keyboard_flags() & 0xFF, pc::shift_bits::ALT | pc::shift_bits::LEFT_SHIFT);
    rig.key_event(0xB8);  // Alt up
    EXPECT_EQ(rig.pc.keyboard_flags() & 0xFF, pc::shift_bits::LEFT_SHIFT);
    rig.key_event(0xAA);
    EXPECT_EQ(rig.pc.keyboard_flags(), 0);
    rig.press("Ins");
    EXPECT_TRUE(rig.pc.keyboard_flags() & pc::shift_bits::INSERT_ON);
    EXPECT_EQ(pc::bios::read_key(rig.pc), 0x5200);
    // The four raw events plus the Ins press and release make six interrupts, and each one ends
    // with an end of interrupt.
    EXPECT_EQ(rig.pc.end_of_interrupt_count(), 6);
}

TEST(BiosKeyboardInterrupt, PressAndReleaseAreTwoEvents) {
    rig::Rig rig(rig::Drive::empty);
    std::vector<std::uint8_t> seen;
    pc::FarPtr old = rig.pc.get_vector(0x09);
    // The hook reads port 0x60 to see the scan code, then chains to the old INT 9 handler so the
    // key is still translated.
    rig.pc.place_code({0x2000, 0}, [&](pc::Pc& m, pc::Registers& r) {
        seen.push_back(m.in(0x60));
        m.call_far(old, r);
    });
    rig.pc.set_vector(0x09, {0x2000, 0});
    rig.press("Alt+F1");
    // Alt+F1 arrives as Alt down, F1 down, F1 up (0x3B + 0x80) and Alt up (0x38 + 0x80).
    EXPECT_EQ(seen, (std::vector<std::uint8_t>{0x38, 0x3B, 0xBB, 0xB8}));
}
