// The editor's keys: typing, the deleting keys at line ends, Enter, and the moves at
// the edges of the text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "pc/bios_data.h"
#include "pc/key_names.h"
#include "pc/scan_codes.h"
#include "rig/editor.h"

namespace {

// Maps a modifier's scan code to its BIOS shift-state bit; any other value, including Left Shift,
// gives the Left Shift bit.
std::uint16_t flag_of(std::uint8_t modifier) {
    switch (modifier) {
        case pc::scan::CTRL: return pc::shift_bits::CTRL;
        case pc::scan::ALT: return pc::shift_bits::ALT;
        case pc::scan::RIGHT_SHIFT: return pc::shift_bits::RIGHT_SHIFT;
        default: return pc::shift_bits::LEFT_SHIFT;
    }
}

// The keystrokes of a key string: characters as typed, "<Name>" for a named key.
std::vector<pc::KeyCode> keystrokes(std::string_view keys) {
    std::vector<pc::KeyCode> codes;
    while (!keys.empty()) {
        // A "<Name>" run spans through its '>', and the name is the text between the brackets; any
        // other character is one key on its own.
        std::size_t length = keys.front() == '<' ? keys.find('>') + 1 : 1;
        std::string_view name = length > 1 ? keys.substr(1, length - 2) : keys.substr(0, 1);
        auto press = pc::parse_key_name(name);
        if (!press) throw std::invalid_argument("no key " + std::string(name));
        std::uint16_t flags = 0;
        for (std::uint8_t m : press->modifiers) flags |= flag_of(m);
        // translate_scan turns the scan code and shift bits into the BIOS keystroke word the key
        // would store, so the editor gets the same codes as from real typing.
        codes.push_back(pc::translate_scan(press->scan, flags));
        keys.remove_prefix(length);
    }
    return codes;
}

// One key string, with the lines and the cursor row and column expected after the editor has
// applied its keystrokes; for example "ab<Enter>cd<Home><Backspace>" joins the two lines and
// leaves the cursor at column 2, the length of "ab".
struct Case {
    const char* keys;
    std::vector<std::string> lines;
    int row, col;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.keys; }

class EditorKeys : public ::testing::TestWithParam<Case> {};

TEST_P(EditorKeys, GiveTheLinesAndCursor) {
    script_rig::Editor editor;
    // Keys are applied in order to a fresh editor, which starts with one empty line and the cursor
    // at 0, 0.
    for (pc::KeyCode key : keystrokes(GetParam().keys)) script_rig::apply_key(editor, key);
    EXPECT_EQ(editor.lines, GetParam().lines);
    EXPECT_EQ(editor.row, GetParam().row);
    EXPECT_EQ(editor.col, GetParam().col);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EditorKeys, ::testing::Values(
    //    keys                                  lines            row col
    Case{"",                                    {""},              0, 0},
    Case{"Ab!",                                 {"Ab!"},           0, 3},
    Case{"ab<Left>X",                           {"aXb"},           0, 2},
    Case{"abc<Left><Backspace>",                {"ac"},            0, 1},
    Case{"abc<Home><Del>",                      {"bc"},            0, 0},
    Case{"<Backspace><Del>",                    {""},              0, 0},
    Case{"ab<Right>",                           {"ab"},            0, 2},
    Case{"a<Esc><Tab><F1><Alt+F1><Ctrl+c>b",    {"ab"},            0, 2},
    Case{"ab<Left><Enter>",                     {"a", "b"},        1, 0},
    Case{"ab<Enter>cd<Home><Backspace>",        {"abcd"},          0, 2},
    Case{"ab<Enter>cd<Up><End><Del>",           {"abcd"},          0, 2},
    Case{"a<Enter>b<Up><End><Right>",           {"a", "b"},        1, 0},
    Case{"a<Enter>b<Home><Left>",               {"a", "b"},        0, 1},
    Case{"abcd<Enter>xy<Up><End><Down>",        {"abcd", "xy"},    1, 2},
    Case{"a<Enter>b<Down><Up><Up>",             {"a", "b"},        0, 1},
    Case{"ab<Enter><Enter>c<Up><Up><End>",      {"ab", "", "c"},   0, 2}
), [](const ::testing::TestParamInfo<Case>& param_info) { return "case" + std::to_string(param_info.index); });
// clang-format on

TEST(Editor, InsertsTheCodePageCharactersOfStoredKeystrokes) {
    script_rig::Editor editor;
    // The low byte 82h is a code-page character and is inserted.
    script_rig::apply_key(editor, 0x0082);  // é, as the typing pump stores it
    script_rig::apply_key(editor, 0x0E7F);  // Ctrl+Backspace: code 7Fh, no character
    // A low byte of 01h is a control character and inserts nothing, so only 82h is left in the
    // line.
    script_rig::apply_key(editor, 0x0001);
    EXPECT_EQ(editor.lines, std::vector<std::string>{"\x82"});
}

}  // namespace
