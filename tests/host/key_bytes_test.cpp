// PC keystrokes to the bytes a terminal sends for them, one key per line, in the
// modes the program set.
#include <gtest/gtest.h>

#include <string>

#include "host/virtual_screen.h"

namespace {

struct KeyCase {
    pc::KeyCode key;
    char32_t character;
    std::string bytes;
};

// The keys' bytes once the program has set its modes.
void expect_bytes(std::string_view modes, const std::vector<KeyCase>& cases) {
    host::VirtualScreen screen;
    screen.feed(modes);
    for (const KeyCase& c : cases)
        EXPECT_EQ(screen.key_bytes(c.key, c.character), c.bytes) << "key " << std::hex << c.key;
    EXPECT_EQ(screen.take_replies(), "") << "keys are no replies";
}

// clang-format off
TEST(KeyBytes, NormalMode) {
    expect_bytes("", {
        {0x4D00, 0, "\x1b[C"},         // Right
        {0x4B00, 0, "\x1b[D"},         // Left
        {0x4800, 0, "\x1b[A"},         // Up
        {0x5000, 0, "\x1b[B"},         // Down
        {0x4DE0, 0, "\x1b[C"},         // grey Right of an enhanced keyboard
        {0x4700, 0, "\x1b[H"},         // Home
        {0x4F00, 0, "\x1b[F"},         // End
        {0x4900, 0, "\x1b[5~"},        // PgUp
        {0x5100, 0, "\x1b[6~"},        // PgDn
        {0x5200, 0, "\x1b[2~"},        // Ins
        {0x5300, 0, "\x1b[3~"},        // Del
        {0x7400, 0, "\x1b[1;5C"},      // Ctrl+Right
        {0x7300, 0, "\x1b[1;5D"},      // Ctrl+Left
        {0x7700, 0, "\x1b[1;5H"},      // Ctrl+Home
        {0x3B00, 0, "\x1bOP"},         // F1
        {0x5400, 0, "\x1b[1;2P"},      // Shift+F1
        {0x5E00, 0, "\x1b[1;5P"},      // Ctrl+F1
        {0x6800, 0, "\x1b[1;3P"},      // Alt+F1
        {0x3F00, 0, "\x1b[15~"},       // F5
        {0x4400, 0, "\x1b[21~"},       // F10
        {0x8500, 0, "\x1b[23~"},       // F11
        {0x8600, 0, "\x1b[24~"},       // F12
        {0x8A00, 0, "\x1b[24;5~"},     // Ctrl+F12
        {0x1C0D, U'\u266A', "\r"},     // Enter, whatever its code shows
        {0x0E08, U'\u25D8', "\x7f"},   // Backspace
        {0x0F09, 0, "\t"},             // Tab
        {0x0F00, 0, "\x1b[Z"},         // Shift+Tab
        {0x011B, 0, "\x1b"},           // Esc
        {0x1E01, U'\u263A', "\x01"},   // Ctrl+A
        {0x2C1A, 0, "\x1a"},           // Ctrl+Z
        {0x1C0A, 0, "\n"},             // Ctrl+Enter
        {0x0300, 0, std::string(1, '\0')},  // Ctrl+2
        {0x1E00, 0, "\x1b" "a"},       // Alt+A
        {0x7800, 0, "\x1b" "1"},       // Alt+1
        {0x1E61, U'a', "a"},           // a
        {0x1E41, U'A', "A"},           // Shift+A
        {0x3920, U' ', " "},           // Space
        {0x4A2D, 0, "-"},              // keypad -, ASCII without a character
        {0x0082, U'\u00E9', "\xc3\xa9"},   // é typed on the keypad with Alt
        {0x23E0, U'\u0440', "\xd1\x80"},   // Cyrillic er on the H key
        {0x0082, 0, ""},               // a code the display has no character for
        {0x0000, 0, ""},               // nothing
        {0x4C00, 0, ""},               // keypad 5 without Num Lock
        {0x7200, 0, ""},               // Ctrl+PrtSc
    });
}

TEST(KeyBytes, ApplicationCursorKeys) {
    expect_bytes("\x1b[?1h", {
        {0x4D00, 0, "\x1bOC"},     // Right, as nano wants it
        {0x4B00, 0, "\x1bOD"},     // Left
        {0x4800, 0, "\x1bOA"},     // Up
        {0x5000, 0, "\x1bOB"},     // Down
        {0x4700, 0, "\x1bOH"},     // Home
        {0x4F00, 0, "\x1bOF"},     // End
        {0x7400, 0, "\x1b[1;5C"},  // Ctrl+Right keeps its modifier form
        {0x5300, 0, "\x1b[3~"},    // Del is no cursor key
    });
}

// clang-format on

TEST(KeyBytes, NewlineModeSendsEnterAsCarriageReturnLineFeed) { expect_bytes("\x1b[20h", {{0x1C0D, 0, "\r\n"}}); }

}  // namespace
