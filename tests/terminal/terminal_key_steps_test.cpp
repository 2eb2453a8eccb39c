// What decoded terminal keys become on the emulated PC: the make and break codes in
// order, and, run through the BIOS, the keystrokes it stores.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "pc/bios_calls.h"
#include "pc/keyboard_ring.h"
#include "support/rig.h"
#include "terminal/terminal_input.h"

namespace pc {
void PrintTo(const Step& s, std::ostream* os) {
    if (s.event.kind == Event::Kind::tick) {
        *os << "tick";
        return;
    }
    *os << "key " << std::hex << int{s.event.scan};
    if (s.stored_keystroke) *os << " storing " << *s.stored_keystroke;
}
}  // namespace pc

namespace {

using namespace std::string_view_literals;
using pc::Step;

constexpr std::uint8_t E_ACUTE = 0x82;  // é in code page 437

constexpr std::uint8_t C_CARON = 0x7E;  // č while croeng is active: the national code of ~

std::optional<std::uint8_t> code_page_437_e_acute(char32_t ch) {
    if (ch == U'é') return E_ACUTE;
    if (ch == U'č') return C_CARON;
    return std::nullopt;
}

Step key(std::uint8_t scan) { return {pc::Event::key(scan), std::nullopt}; }

std::vector<Step> steps_of(std::string_view bytes) {
    auto decoded = terminal::decode_terminal_key(bytes, false);
    if (!decoded) return {};
    return terminal::key_steps_of(*decoded, code_page_437_e_acute);
}

struct StepsCase {
    std::string_view bytes;
    std::vector<Step> steps;
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class KeyStepsOf : public testing::TestWithParam<StepsCase> {};

TEST_P(KeyStepsOf, SendsTheCodesAPcKeyboardWould) { EXPECT_EQ(steps_of(GetParam().bytes), GetParam().steps); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, KeyStepsOf, testing::Values(
    //         bytes                 steps
    StepsCase{"\033[20;5~",         {key(0x1D), key(0x43), key(0xC3), key(0x9D)}},  // Ctrl+F9
    StepsCase{"\033[1;6D",          {key(0x2A), key(0x1D), key(0x4B), key(0xCB), key(0x9D), key(0xAA)}},
    StepsCase{"A",                  {key(0x2A), key(0x1E), key(0x9E), key(0xAA)}},
    StepsCase{"\033[57441u",        {key(0x2A)}},                                    // kitty: Left Shift down
    StepsCase{"\033[57441;2:3u",    {key(0xAA)}},                                    // and up
    StepsCase{"\033[57448;5u",      {key(0x1D)}},                                    // Right Ctrl down
    StepsCase{"\033[97:65;2;65u",   {key(0x1E)}},
    StepsCase{"\033[97;2:3u",       {key(0x9E)}},
    StepsCase{"\303\251",           {key(0x38), Step{pc::Event::key(0xB8), pc::KeyCode{0x0082}}}},  // é: Alt + code
    StepsCase{"\304\215",           {key(0x38), Step{pc::Event::key(0xB8), pc::KeyCode{0x007E}}}},  // č: never the ~ key
    StepsCase{"~",                  {key(0x2A), key(0x29), key(0xA9), key(0xAA)}},  // the ~ key itself
    StepsCase{"\342\202\254",       {}},                                             // €: no code shows it
    StepsCase{"\033[200~",          {}}
));
// clang-format on

// The keystrokes the BIOS stores for the keys of the bytes, run one after another.
std::vector<pc::KeyCode> stored_keystrokes(std::string_view bytes) {
    rig::Rig rig(rig::Drive::empty);
    while (!bytes.empty()) {
        auto decoded = terminal::decode_terminal_key(bytes, false);
        for (const Step& step : terminal::key_steps_of(*decoded, code_page_437_e_acute)) {
            if (step.stored_keystroke) pc::KeyboardRing(rig.pc.memory).push(*step.stored_keystroke);
            rig.pc.run_event(step.event);
        }
        bytes.remove_prefix(decoded->length);
    }
    std::vector<pc::KeyCode> stored;
    while (auto k = pc::bios::peek_key(rig.pc)) stored.push_back(pc::bios::read_key(rig.pc));
    return stored;
}

struct TypedCase {
    std::string_view bytes;
    std::vector<pc::KeyCode> stored;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class BiosStores : public testing::TestWithParam<TypedCase> {};

TEST_P(BiosStores, TheKeystrokeOfTheTerminalsKey) { EXPECT_EQ(stored_keystrokes(GetParam().bytes), GetParam().stored); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typing, BiosStores, testing::Values(
    //        bytes                                                   stored
    TypedCase{"aA!\r\177",                                            {0x1E61, 0x1E41, 0x0221, 0x1C0D, 0x0E08}},
    TypedCase{"\033[3~\033[C\033[1;5C\033[Z",                         {0x5300, 0x4D00, 0x7400, 0x0F00}},
    TypedCase{"\033[20;5~\033[1;2P\033x\0"sv,                         {0x6600, 0x5400, 0x2D00, 0x0300}},
    TypedCase{"\303\251",                                             {0x0082}},
    TypedCase{"\304\215~",                                            {0x007E, 0x297E}},  // č, then the ~ key
    // kitty: Shift goes down, 'A' and '!' come as keys under it, Shift comes up.
    TypedCase{"\033[57441;2u\033[97:65;2;65u\033[97;2:3u\033[49:33;2;33u\033[57441;2:3u\033[97u",
                                                                      {0x1E41, 0x0221, 0x1E61}},
    // Caps Lock on in the terminal: the text says 'A' while no Shift is held.
    TypedCase{"\033[97;65;65u\033[97;65:3u",                          {0x1E41}},
    // kitty: Ctrl held, then c.
    TypedCase{"\033[57442;5u\033[99;5u\033[99;5:3u\033[57442;5:3u",   {0x2E03}}
));
// clang-format on

}  // namespace
