// The phonetic Russian keyboard: which key presses become which Cyrillic character
// under each character set, and that every character a layout gives is a Russian
// letter of that set as the screen shows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "keyboard/remap.h"
#include "pc/bios_data.h"
#include "pc/code_page_437.h"
#include "pc/font_data.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

using namespace pc::shift_bits;

// Bit 7 of a scan code marks the release of the key in the lower seven bits, so SCAN_A | RELEASE
// is A let go; the loops below use RELEASE both as the first release code and as the end of the
// press codes.
constexpr std::uint8_t SCAN_1 = 0x02, SCAN_3 = 0x04, SCAN_A = 0x1E, SCAN_Q = 0x10, SCAN_SEMICOLON = 0x27,
                       SCAN_GRAVE = 0x29, SCAN_ENTER = 0x1C, SCAN_LEFT_SHIFT = 0x2A, SCAN_SPACE = 0x39, RELEASE = 0x80;

// The loops below walk only these two sets; the Set0 and Set3 rows of the table show that other
// values remap nothing.
constexpr std::int16_t CYRILLIC_SETS[] = {1, 2};

struct RemapCase {
    const char* name;
    std::int16_t cyrillic_set;
    // Of the values tried, only 1 turns the remap on: 0 (KeyboardOff) and 2
    // (KeyboardNeitherOnNorOff) both leave A alone.
    std::uint8_t russian_keyboard;
    std::uint16_t flags;  // keyboard flags at 0040:0017
    std::uint8_t scan_code;
    std::uint8_t expected;  // 0: not remapped
};

// Google Test prints a parameter through PrintTo, so a failing case is reported by its name and
// not as raw bytes.
void PrintTo(const RemapCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const RemapCase REMAP_CASES[] = {
    // name                        set  on  flags                scan            gives
    {"Set2A",                       2,  1,  0,                   SCAN_A,         0xA0},
    {"Set2ShiftA",                  2,  1,  LEFT_SHIFT,          SCAN_A,         0x80},
    {"Set2RightShiftA",             2,  1,  RIGHT_SHIFT,         SCAN_A,         0x80},
    {"Set2CapsLockA",               2,  1,  CAPS_LOCK_ON,        SCAN_A,         0xA0},
    {"Set2CtrlAltA",                2,  1,  CTRL | ALT,          SCAN_A,         0xA0},
    {"Set1A",                       1,  1,  0,                   SCAN_A,         0x81},
    {"Set1ShiftA",                  1,  1,  LEFT_SHIFT,          SCAN_A,         0x80},
    {"Set1CapsLockA",               1,  1,  CAPS_LOCK_ON,        SCAN_A,         0x81},
    {"Set1CtrlA",                   1,  1,  CTRL,                SCAN_A,         0x81},
    {"Set2Q",                       2,  1,  0,                   SCAN_Q,         0xEF},
    {"Set2Grave",                   2,  1,  0,                   SCAN_GRAVE,     0xF1},
    {"Set2Digit1",                  2,  1,  0,                   SCAN_1,         0},
    {"Set1Digit1",                  1,  1,  0,                   SCAN_1,         0},
    {"Set2ShiftDigit1",             2,  1,  RIGHT_SHIFT,         SCAN_1,         0xEA},
    {"Set1ShiftDigit1",             1,  1,  LEFT_SHIFT,          SCAN_1,         0xF3},
    {"Set2ShiftDigit3",             2,  1,  LEFT_SHIFT,          SCAN_3,         0x9C},
    {"Set2ShiftSemicolon",          2,  1,  LEFT_SHIFT,          SCAN_SEMICOLON, 0x9C},
    {"Set1ShiftDigit3",             1,  1,  LEFT_SHIFT,          SCAN_3,         0xF6},
    {"Set1ShiftSemicolon",          1,  1,  LEFT_SHIFT,          SCAN_SEMICOLON, 0xF6},
    {"Set2EnterHasNoRow",           2,  1,  0,                   SCAN_ENTER,     0},
    {"Set2ShiftKeyHasNoRow",        2,  1,  LEFT_SHIFT,          SCAN_LEFT_SHIFT,0},
    {"Set2SpaceIsPastTheTable",     2,  1,  0,                   SCAN_SPACE,     0},
    {"Set2ReleaseOfA",              2,  1,  0,                   SCAN_A | RELEASE, 0},
    {"Set0RemapsNothing",           0,  1,  0,                   SCAN_A,         0},
    {"Set0ShiftRemapsNothing",      0,  1,  LEFT_SHIFT,          SCAN_A,         0},
    {"Set3RemapsNothing",           3,  1,  0,                   SCAN_A,         0},
    {"KeyboardOff",                 2,  0,  0,                   SCAN_A,         0},
    {"KeyboardNeitherOnNorOff",     2,  2,  0,                   SCAN_A,         0},
};
// clang-format on

class Remap : public testing::TestWithParam<RemapCase> {};

// Each case sets the three inputs, then checks the result and also that remap_key left the flags
// word exactly as it was set, since it must only read the shift state.
TEST_P(Remap, GivesTheCharacterOfTheSetOrNothing) {
    const RemapCase& c = GetParam();
    rig::Rig rig(rig::Drive::empty);
    rig.program.config.cyrillic_set = c.cyrillic_set;
    rig.program.keyboard.russian_keyboard = c.russian_keyboard;
    rig.pc.set_keyboard_flags(c.flags);
    EXPECT_EQ(keyboard::remap_key(rig.program, c.scan_code), c.expected);
    EXPECT_EQ(rig.pc.keyboard_flags(), c.flags);  // nothing changed
}

// The generator turns each row's name into the test's suffix, so every name must be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keyboard, Remap, testing::ValuesIn(REMAP_CASES),
                         [](const testing::TestParamInfo<RemapCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

// Every release code from RELEASE through 0xFF, under both sets, unshifted and with left Shift;
// scan is an int because a uint8_t counter would wrap from 0xFF back to 0 and never end the loop.
TEST(Remap, NoKeyReleaseIsRemapped) {
    rig::Rig rig(rig::Drive::empty);
    rig.program.keyboard.russian_keyboard = 1;
    for (std::int16_t set : CYRILLIC_SETS)
        for (std::uint16_t flags : {std::uint16_t{0}, LEFT_SHIFT}) {
            rig.program.config.cyrillic_set = set;
            rig.pc.set_keyboard_flags(flags);
            for (int scan = RELEASE; scan <= 0xFF; ++scan)
                EXPECT_EQ(keyboard::remap_key(rig.program, static_cast<std::uint8_t>(scan)), 0)
                    << "set " << set << " flags " << flags << " scan " << scan;
        }
}

// In Unicode the basic capitals А..Я and small letters а..я form one unbroken run, while Ё and ё
// lie outside it and are added apart.
bool russian_letter(char32_t c) { return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё'; }

// The small letter of a capital of the Russian alphabet.
char32_t small_letter(char32_t capital) {
    // Ё lies outside the run, so it is paired by hand.
    if (capital == U'Ё') return U'ё';
    // Each basic capital sits 32 code points below its small letter, e.g. U+0410 А + 32 = U+0430
    // а; anything else comes back unchanged.
    return capital >= U'А' && capital <= U'Я' ? capital + 32 : capital;
}

// Characters are compared as UTF-8 strings so a failure prints readable text instead of code point
// numbers.
std::string utf8(char32_t c) {
    std::string out;
    pc::append_utf8(out, c);
    return out;
}

// Each set's layout read through what the screen shows: set 2 through code page 866,
// set 1 through the glyphs the delivered character file puts on its codes.
class LayoutLetters : public testing::Test {
protected:
    static constexpr const char* FONT_PATH = "c:\\dravimol\\ruseng.cch";

    // The set 1 glyphs are loaded into the character generator so that character(code) can name
    // what a set 1 code shows; a fatal failure here skips the test body, and open_count checks
    // that load_font closed its file.
    void SetUp() override {
        rig.program.keyboard.russian_keyboard = 1;
        ASSERT_TRUE(rig.pc.dos().exists(FONT_PATH)) << "the distribution lacks the set 1 character file";
        screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);
        ASSERT_EQ(rig.pc.dos().open_count(), 0);
    }

    // What a key press shows under the set; 0 when the key is not remapped.
    char32_t shown(std::int16_t set, std::uint8_t scan, bool shift) {
        // Both the set and the shift state are written before every call, because remap_key reads
        // both from the rig.
        rig.program.config.cyrillic_set = set;
        rig.pc.set_keyboard_flags(shift ? LEFT_SHIFT : 0);
        const std::uint8_t code = keyboard::remap_key(rig.program, scan);
        if (code == 0) return 0;
        // Set 2 codes are read through the fixed code page 866 table, set 1 codes through the
        // glyphs SetUp loaded, since set 1 puts its letters at codes of its own.
        return set == 2 ? pc::font_data::CYRILLIC_CHARACTERS[code] : rig.pc.characters.character(code);
    }

    // Unlike Drive::empty, this drive holds the character file SetUp needs.
    rig::Rig rig{rig::Drive::distribution};
};

// For each press code under each set: a key that gives nothing shifted must give nothing
// unshifted; a shifted result must be a Russian letter and an unshifted one, when there is one,
// its small letter. Unshifted may be 0 alone, as with Set2Digit1 against Set2ShiftDigit1.
TEST_F(LayoutLetters, EveryRemappedKeyShowsARussianLetterAndItsSmallLetterWithoutShift) {
    for (std::int16_t set : CYRILLIC_SETS)
        for (int scan = 0; scan < RELEASE; ++scan) {
            const auto key = static_cast<std::uint8_t>(scan);
            const char32_t capital = shown(set, key, true), small = shown(set, key, false);
            // Adds the set and scan code to every failure for the rest of this iteration.
            SCOPED_TRACE("set " + std::to_string(set) + " scan " + std::to_string(scan));
            if (capital == 0) {
                EXPECT_EQ(small, 0);
                continue;
            }
            EXPECT_TRUE(russian_letter(capital)) << utf8(capital);
            if (small != 0) {
                EXPECT_EQ(utf8(small), utf8(small_letter(capital)));
            }
        }
}

// Compares the two sets key by key, shifted and unshifted, so a key remapped under one set only
// also fails.
TEST_F(LayoutLetters, BothSetsShowTheSameLetterOnEveryKey) {
    for (int scan = 0; scan < RELEASE; ++scan)
        for (bool shift : {false, true}) {
            const auto key = static_cast<std::uint8_t>(scan);
            EXPECT_EQ(utf8(shown(1, key, shift)), utf8(shown(2, key, shift))) << "scan " << scan << " shift " << shift;
        }
}

}  // namespace
