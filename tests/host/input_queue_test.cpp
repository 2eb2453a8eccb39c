// The terminal's input queue: every character of a burst — typed by PC keys, by a
// code stored with Alt, or passed to the shell as it came — reaches the shell in the
// order it came, through the same queue, the BIOS and the terminal's key bytes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "host/code_map.h"
#include "host/input_queue.h"
#include "host/virtual_screen.h"
#include "pc/keyboard_ring.h"
#include "support/rig.h"

namespace {

// The bytes the shell reads for a burst of the terminal's bytes, with the queue run
// as the host runs it: steps through the PC's keyboard, the keystrokes the BIOS
// stored typed into the shell's terminal before any text that came after them.
std::string reaching_shell(std::string_view burst) {
    rig::Rig rig(rig::Drive::empty);
    host::CodeMap codes(rig.pc.characters);
    host::VirtualScreen terminal;
    host::InputQueue queue;
    for (std::string_view rest = burst; !rest.empty();) {
        auto key = terminal::decode_terminal_key(rest, false);
        queue.push_key(*key, [&](char32_t ch) { return codes.code_for(ch); });
        rest.remove_prefix(key->length);
    }
    std::string shell;
    pc::KeyboardRing ring(rig.pc.memory);
    auto type_stored = [&] {
        while (!ring.empty()) {
            pc::KeyCode key = ring.pop();
            auto code = static_cast<std::uint8_t>(key & 0xFF);
            shell += terminal.key_bytes(key, code >= 0x20 && code != 0x7F ? codes.character_of(code) : 0);
        }
    };
    while (!queue.empty()) {
        if (queue.shell_text_first()) {
            type_stored();
            shell += queue.take_shell_text();
            continue;
        }
        pc::Step step = queue.take_step();
        if (step.stored_keystroke) ring.push(*step.stored_keystroke);
        rig.pc.run_event(step.event);
        type_stored();
    }
    return shell;
}

struct Burst {
    const char* name;
    std::string_view text;
};

void PrintTo(const Burst& b, std::ostream* os) { *os << b.name; }

class InputBurst : public testing::TestWithParam<Burst> {};

TEST_P(InputBurst, ReachesTheShellWholeAndInOrder) { EXPECT_EQ(reaching_shell(GetParam().text), GetParam().text); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Scripts, InputBurst, testing::Values(
    //    name               the terminal's bytes
    Burst{"Latin1",          "echo xøy Ærø smørrebrød Straße façade ¿qué? «x» £5\r"},
    Burst{"LatinExtended",   "Čačak šđžćč ŁÓDŹ Győr űő ąę șț\r"},
    Burst{"Cyrillic",        "echo Съешь же ещё этих мягких булок\r"},
    Burst{"Greek",           "Ξεσκεπάζω β μ Ω σ\tπ\r"},
    Burst{"SignsAndQuotes",  "rm -r \"smør/\" €100 “quoted” ‘single’ — …\r"},
    Burst{"Emoji",           "a😀b👍🏽c🇩🇰d\r"},
    Burst{"Cjk",             "漢字かなカナ한국어 x\r"},
    Burst{"CombiningMarks",  "e\u0301a\u0308n\u0303 o\u0338\r"},
    Burst{"ControlKeys",     "ab\x7f\x7f\x01\x05ø\x0b\x15ж\x03\r"},
    Burst{"OnlyUntypeable",  "жжж€€€😀"}
), [](const testing::TestParamInfo<Burst>& p) { return std::string(p.param.name); });
// clang-format on

TEST(InputQueue, UntypeableCharactersInARowGoToTheShellInOneWrite) {
    host::InputQueue queue;
    for (char32_t ch : std::u32string_view(U"жë€😀")) {
        terminal::TerminalKey key{terminal::TerminalKey::Kind::text, 0, {}, ch};
        queue.push_key(key, [](char32_t c) -> std::optional<std::uint8_t> {
            if (c == U'ë') return 0x89;
            return std::nullopt;
        });
    }
    ASSERT_EQ(queue.entries().size(), 4u);  // ж, then ë's Alt down and up, then one text
    EXPECT_EQ(queue.take_shell_text(), "ж");
    EXPECT_TRUE(queue.key_first());
    queue.take_step();
    queue.take_step();
    EXPECT_EQ(queue.take_shell_text(), "€😀");
    EXPECT_TRUE(queue.empty());
}

}  // namespace
