// The accent chooser: the character before the cursor walks through its accent cycle,
// the Croatian cycles win for the Croatian dictionary, characters without a cycle are
// left alone, and the typing pump carries the replacement out.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "dictionary/dictionary_identity.h"
#include "keyboard/accent_chooser.h"
#include "keyboard/accent_cycles.h"
#include "pc/bios_calls.h"
#include "pc/keyboard_ring.h"
#include "popup/type_pump.h"
#include "screen/video_cells.h"
#include "support/rig.h"

namespace {

constexpr dictionary::LanguageId LANGUAGE_ENGSPA = dictionary::LANG_ENGSPA, LANGUAGE_CROENG = dictionary::LANG_CROENG,
                                 LANGUAGE_OTHER = dictionary::LANG_OTHER;
constexpr std::uint8_t NO_CHANGE = 0;  // what result_text holds when the chooser did nothing

// A screen with one character before the cursor, and the chooser run on it.
class Chooser {
public:
    Chooser(dictionary::LanguageId language_id, int row, int col) : row_(row), col_(col) {
        rig.program.config.language_id = language_id;
        pc::bios::set_cursor(rig.pc, row, col, 0);
    }

    void put(int row, int col, std::uint8_t ch) {
        screen::put_char(rig.pc, static_cast<std::int16_t>(row), static_cast<std::int16_t>(col), ch);
    }

    // The character the chooser hands the pump, or NO_CHANGE.
    std::uint8_t press() {
        rig.program.popup.pump = popup::Pump{};
        keyboard::accent_chooser(rig.program);
        return static_cast<std::uint8_t>(rig.program.popup.pump.result_text[0]);
    }

    // The characters the key gives press after press, each typed over the last one as
    // the application would.
    std::vector<std::uint8_t> presses(std::uint8_t start, int count) {
        std::vector<std::uint8_t> shown;
        put(row_, col_ - 1, start);
        for (int i = 0; i < count; ++i) {
            shown.push_back(press());
            put(row_, col_ - 1, shown.back());
        }
        return shown;
    }

    rig::Rig rig{rig::Drive::empty};

private:
    int row_, col_;
};

struct CycleCase {
    const char* name;
    dictionary::LanguageId language_id;
    std::uint8_t start;
    std::vector<std::uint8_t> expected;  // one character per press
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const CycleCase CYCLE_CASES[] = {
    // name                    language         start  characters after each press
    {"SmallA",                 LANGUAGE_ENGSPA, 'a',   {0xA0, 0x85, 0x84, 0x83, 0x91, 0x86, 'a'}},
    {"SmallE",                 LANGUAGE_OTHER,  'e',   {0x82, 0x8A, 0x89, 0x88, 'e'}},
    {"CapitalCWithCedilla",    LANGUAGE_ENGSPA, 'C',   {0x80, 'C'}},
    {"SharpS",                 LANGUAGE_ENGSPA, 's',   {0xE1, 's'}},
    {"InvertedQuestionMark",   LANGUAGE_ENGSPA, '?',   {0xA8, '?'}},
    {"CroatianSmallC",         LANGUAGE_CROENG, 'c',   {'}', '~', 'c'}},
    {"CroatianCapitalC",       LANGUAGE_CROENG, 'C',   {']', '^', 'C'}},
    {"CroatianSmallS",         LANGUAGE_CROENG, 's',   {'{', 's'}},
    {"CroatianSmallZ",         LANGUAGE_CROENG, 'z',   {'`', 'z'}},
    {"CedillaUnderCroatian",   LANGUAGE_CROENG, 0x87,  {'c', '}'}},
    {"AUnderCroatian",         LANGUAGE_CROENG, 'a',   {0xA0, 0x85}},
    {"CroatianLetterElsewhere",LANGUAGE_ENGSPA, '}',   {NO_CHANGE}},
};
// clang-format on

class AccentCycle : public testing::TestWithParam<CycleCase> {};

TEST_P(AccentCycle, EachPressGivesTheNextCharacterOfTheCycle) {
    const CycleCase& c = GetParam();
    Chooser chooser(c.language_id, 10, 20);
    EXPECT_EQ(chooser.presses(c.start, static_cast<int>(c.expected.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, AccentCycle, testing::ValuesIn(CYCLE_CASES),
                         [](const testing::TestParamInfo<CycleCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST(AccentChooser, HandsThePumpOneBackspaceAndTheNewCharacter) {
    Chooser chooser(LANGUAGE_ENGSPA, 3, 7);
    chooser.put(3, 6, 'o');
    chooser.put(3, 7, 'x');  // the cell under the cursor is not looked at
    popup::Pump& pump = chooser.rig.program.popup.pump;
    pump.erase_right = 4;
    pump.type_index = 9;
    keyboard::accent_chooser(chooser.rig.program);
    EXPECT_EQ(std::string(pump.result_text.data()), "\xA2");
    EXPECT_EQ(pump.erase_left, 1);
    EXPECT_EQ(pump.erase_right, 0);
    EXPECT_EQ(pump.erase_pending, 1);
    EXPECT_EQ(pump.type_count, 1);
    EXPECT_EQ(pump.type_index, 0);
}

TEST(AccentChooser, CharactersWithoutACycleAreLeftAlone) {
    for (dictionary::LanguageId language : {LANGUAGE_ENGSPA, LANGUAGE_CROENG})
        for (std::uint8_t ch : {std::uint8_t{' '}, std::uint8_t{'1'}, std::uint8_t{'x'}, std::uint8_t{0xB1}}) {
            Chooser chooser(language, 10, 20);
            chooser.put(10, 19, ch);
            EXPECT_EQ(chooser.press(), NO_CHANGE) << "language " << language << " character " << int(ch);
            EXPECT_EQ(chooser.rig.program.popup.pump.erase_pending, 0);
            EXPECT_EQ(chooser.rig.program.popup.pump.type_count, 0);
        }
}

TEST(AccentChooser, AtColumnZeroTheLastCellOfTheRowAboveIsTheOneBefore) {
    Chooser chooser(LANGUAGE_ENGSPA, 6, 0);
    chooser.put(5, 79, 'u');
    chooser.put(6, 0, 'x');
    EXPECT_EQ(chooser.press(), 0xA3);
    EXPECT_EQ(chooser.rig.program.popup.pump.erase_left, 1);
}

TEST(AccentChooser, AtTheTopLeftCornerNothingHappens) {
    Chooser chooser(LANGUAGE_ENGSPA, 0, 0);
    chooser.put(0, 0, 'a');
    chooser.put(24, 79, 'a');
    EXPECT_EQ(chooser.press(), NO_CHANGE);
    EXPECT_EQ(chooser.rig.program.popup.pump.erase_pending, 0);
}

TEST(AccentChooser, ReadsTheMonochromeDisplayInVideoMode7) {
    Chooser chooser(LANGUAGE_ENGSPA, 2, 2);
    chooser.put(2, 1, 'x');  // colour memory
    chooser.rig.pc.set_video_mode(pc::MONO_VIDEO_MODE);
    pc::bios::set_cursor(chooser.rig.pc, 2, 2, 0);
    chooser.put(2, 1, 'n');
    EXPECT_EQ(chooser.press(), 0xA4);
}

TEST(AccentChooser, ThePumpSendsBackspaceThenTheNewCharacter) {
    Chooser chooser(LANGUAGE_ENGSPA, 10, 20);
    chooser.put(10, 19, 'i');
    keyboard::accent_chooser(chooser.rig.program);
    pc::KeyboardRing ring(chooser.rig.pc.memory);
    for (int tick = 0; tick < 20 && ring.size() < 2; ++tick) popup::type_pump(chooser.rig.program);
    ASSERT_EQ(ring.size(), 2);
    EXPECT_EQ(ring.pop(), 0x0E08);  // Backspace
    EXPECT_EQ(ring.pop(), 0x00A1);  // í with scan code 0
}

// Every pair of every cycle, carried out by the pump: a Backspace, then the new
// character as itself (scan code 0), and never an Enter (Č of the Croatian set is
// the '^' that marks Enter in a list's text).
TEST(AccentChooser, EveryPairOfEveryCycleIsTypedAsItselfAndEntersNothing) {
    auto check = [](dictionary::LanguageId language, const auto& cycle) {
        for (const keyboard::AccentPair& pair : cycle) {
            Chooser chooser(language, 10, 20);
            chooser.put(10, 19, pair.character);
            keyboard::accent_chooser(chooser.rig.program);
            pc::KeyboardRing ring(chooser.rig.pc.memory);
            for (int tick = 0; tick < 30; ++tick) popup::type_pump(chooser.rig.program);
            std::vector<pc::KeyCode> typed;
            while (!ring.empty()) typed.push_back(ring.pop());
            EXPECT_EQ(typed, (std::vector<pc::KeyCode>{0x0E08, pair.next}))
                << "language " << language << " character " << int(pair.character);
        }
    };
    check(LANGUAGE_ENGSPA, keyboard::ACCENT_CYCLE);
    check(LANGUAGE_CROENG, keyboard::CROATIAN_CYCLE);
}

}  // namespace
