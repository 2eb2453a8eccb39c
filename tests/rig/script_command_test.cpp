// Script lines: what each command becomes, the lines passed over, and the errors
// that name their line and end the rig with exit code 2.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rig/script_command.h"

namespace pc {
// Declared in pc, where Step lives, so GoogleTest finds it by argument-dependent lookup and prints
// a failing step as "tick" or as the hex scan code with any stored keystroke.
void PrintTo(const Step& s, std::ostream* os) {
    if (s.event.kind == pc::Event::Kind::tick) {
        *os << "tick";
        return;
    }
    *os << "key " << std::hex << int{s.event.scan};
    if (s.stored_keystroke) *os << " storing " << *s.stored_keystroke;
}
}  // namespace pc

namespace {

using script_rig::Command;
using script_rig::Step;
namespace command = script_rig::command;

// Key and tick steps store no keystroke; only the Alt-code rows of the table below do.
Step key(std::uint8_t scan) { return {pc::Event::key(scan), std::nullopt}; }
Step tick() { return {pc::Event::tick(), std::nullopt}; }

// Gives the steps of a key or type line, or an empty list when the line yields no command or a
// command of another kind.
std::vector<Step> steps_of(const char* line) {
    auto parsed = script_rig::parse_command(line, 1);
    if (!parsed || !std::holds_alternative<command::Keys>(*parsed)) return {};
    return std::get<command::Keys>(*parsed).steps;
}

// A line that is empty, all blanks, a lone carriage return, or a '#' after any blanks yields no
// command.
TEST(ScriptCommand, PassesOverEmptyLinesAndComments) {
    for (const char* line : {"", "   ", "\r", "# type nothing", "  # key Enter"})
        EXPECT_FALSE(script_rig::parse_command(line, 1)) << line;
}

struct Keys {
    const char* line;
    std::vector<Step> steps;
};

void PrintTo(const Keys& k, std::ostream* os) { *os << k.line; }

// Runs once per Keys row; the instantiation names each case by its index, because the lines hold
// blanks and symbols that a test name cannot contain.
class KeyCommands : public ::testing::TestWithParam<Keys> {};

// Modifiers go down first and all keys come up in reverse order, e.g. Alt+F1 is 38h, 3Bh, BBh,
// B8h; a lone Alt or a combination of modifiers only gets a tick between press and release, key
// names lose surrounding blanks, and type puts LShift 2Ah/AAh around a capital and types any blank
// after the one separating space.
TEST_P(KeyCommands, BecomeTheseEvents) { EXPECT_EQ(steps_of(GetParam().line), GetParam().steps); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, KeyCommands, ::testing::Values(
    //   line                  events (make codes; + 80h for a break code)
    Keys{"key Enter",          {key(0x1C), key(0x9C)}},
    Keys{"key Alt+F1",         {key(0x38), key(0x3B), key(0xBB), key(0xB8)}},
    Keys{"key RShift+Tab",     {key(0x36), key(0x0F), key(0x8F), key(0xB6)}},
    Keys{"key LShift+Ctrl",    {key(0x2A), key(0x1D), tick(), key(0x9D), key(0xAA)}},
    Keys{"key Alt",            {key(0x38), tick(), key(0xB8)}},
    Keys{"key  Esc ",          {key(0x01), key(0x81)}},
    Keys{"type aB",            {key(0x1E), key(0x9E), key(0x2A), key(0x30), key(0xB0), key(0xAA)}},
    Keys{"type  x",            {key(0x39), key(0xB9), key(0x2D), key(0xAD)}},
    Keys{"type ",              {}},
    // A character no key types: Alt down, and its keystroke stored as Alt comes up.
    Keys{"type é",             {key(0x38), Step{pc::Event::key(0xB8), pc::KeyCode{0x82}}}},
    Keys{"key ░",              {key(0x38), Step{pc::Event::key(0xB8), pc::KeyCode{0xB0}}}}
), [](const ::testing::TestParamInfo<Keys>& param_info) { return "case" + std::to_string(param_info.index); });
// clang-format on

TEST(ScriptCommand, ReadsCountsRowsAndFileNames) {
    // tick without a number counts 1; shot keeps the blanks inside its file name but drops
    // trailing ones, and a bare command may end in a carriage return.
    EXPECT_EQ(std::get<command::Ticks>(*script_rig::parse_command("tick", 1)).count, 1);
    EXPECT_EQ(std::get<command::Ticks>(*script_rig::parse_command("tick 18", 1)).count, 18);
    EXPECT_EQ(std::get<command::Attrs>(*script_rig::parse_command("attrs 24", 1)).row, 24);
    EXPECT_EQ(std::get<command::Shot>(*script_rig::parse_command("shot out/a b.png ", 1)).path, "out/a b.png");
    for (const char* line : {"screen", "cursor", "app", "screen\r"})
        EXPECT_TRUE(script_rig::parse_command(line, 1)) << line;
}

struct Bad {
    const char* line;
    const char* says;
};

void PrintTo(const Bad& b, std::ostream* os) { *os << b.line; }

class BadLines : public ::testing::TestWithParam<Bad> {};

// Parses with line number 7 so the error must carry the number it was given; a line that parses
// throws nothing and FAIL reports it. The table shows that commands are case-sensitive, tick
// rejects a sign, trailing letters and a count too large, and attrs rejects row 25 though it takes
// 24.
TEST_P(BadLines, AreErrorsOfTheirLineWithExitCode2) {
    try {
        script_rig::parse_command(GetParam().line, 7);
        FAIL() << "no error";
    } catch (const script_rig::ScriptError& e) {
        EXPECT_EQ(e.line, 7);
        EXPECT_EQ(e.exit_code, 2);
        EXPECT_NE(e.message.find(GetParam().says), std::string::npos) << e.message;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, BadLines, ::testing::Values(
    //  line                 the error names
    Bad{"press Enter",       "unknown command 'press'"},
    Bad{"Screen",            "unknown command 'Screen'"},
    Bad{"key",               "key needs a key name"},
    Bad{"key Enterr",        "unknown key name 'Enterr'"},
    Bad{"key Hyper+a",       "unknown key name"},
    Bad{"type дом",          "outside code page 437"},
    Bad{"type \xff",         "outside code page 437"},
    Bad{"tick -1",           "tick takes a count"},
    Bad{"tick 2x",           "tick takes a count"},
    Bad{"tick 99999999999",  "tick takes a count"},
    Bad{"attrs 25",          "attrs takes a row"},
    Bad{"attrs",             "attrs needs a row"},
    Bad{"screen 2",          "screen takes no argument"},
    Bad{"popup",             "unknown command 'popup'"},
    Bad{"shot",              "shot needs a file name"}
), [](const ::testing::TestParamInfo<Bad>& param_info) { return "case" + std::to_string(param_info.index); });
// clang-format on

}  // namespace
