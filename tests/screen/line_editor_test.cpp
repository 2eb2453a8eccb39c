// The line editor: the keys that end it, typing, the first keystroke's clearing,
// Backspace, a full field and the Russian layout switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/line_editor.h"
#include "screen/text_screen.h"
#include "support/rig.h"

namespace {

// The attribute the editor paints over the field; offered text is shown in 07h, so painted cells
// can be told apart.
constexpr std::int16_t ATTR = 0x1F;

class LineEditor : public ::testing::Test {
protected:
    rig::Rig rig{rig::Drive::empty};
    char buffer[80]{};

    // The caller's part: an initial text in the buffer and shown in the field.
    void offer(const char* text, std::int16_t row, std::int16_t col) {
        // The '#' filler shows which bytes past the terminator the editor writes.
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, text);
        screen::put_text(rig.program, text, 0x07, row, col);
    }

    // Queues the keys by name and runs the editor on them.
    std::int16_t edit(const std::vector<std::string>& keys, std::int16_t row, std::int16_t col, std::int16_t width) {
        // All keys are queued before the call, so the editor runs to its ending key without the
        // test stepping it.
        for (const auto& k : keys) rig.queue(k);
        return screen::edit_line(rig.program, buffer, ATTR, row, col, width);
    }

    std::string field_bytes(int row, int col, int width) const {
        std::string s;
        for (int c = col; c < col + width; ++c) s += static_cast<char>(rig.char_at(row, c));
        return s;
    }

    std::pair<int, int> cursor() {
        std::int16_t row = 0, col = 0;
        screen::get_cursor(rig.program, row, col, 0);
        return {row, col};
    }
};

std::vector<std::string> keys_of(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
}

// Width must be at least the text's length, or the count wraps around.
std::string padded(const std::string& text, int width) { return text + std::string(width - text.size(), ' '); }

TEST_F(LineEditor, EndingKeysReturnAtOnceAndKeepTheOfferedText) {
    // Esc gives -1, Enter 0, F1 -2, F2 -3 and the arrows 1 to 4; as the first key none of them
    // clears the field or writes past the terminator, and each leaves the cursor at the field's
    // start, though it was set to (20, 20).
    const std::pair<const char*, std::int16_t> cases[] = {
        {"Esc", -1}, {"Enter", 0}, {"F1", -2}, {"F2", -3}, {"Left", 1}, {"Right", 2}, {"Up", 3}, {"Down", 4},
    };
    for (const auto& [key, result] : cases) {
        offer("hello", 1, 3);
        screen::set_cursor(rig.program, 20, 20, 0);
        EXPECT_EQ(edit({key}, 1, 3, 76), result) << key;
        EXPECT_STREQ(buffer, "hello") << key;
        EXPECT_EQ(buffer[6], '#') << key;
        EXPECT_EQ(rig.row_text(1, 3, 6), "hello ") << key;
        EXPECT_EQ(cursor(), std::make_pair(1, 3)) << key;
    }
}

TEST_F(LineEditor, FirstCharacterTypedClearsTheRestOfTheField) {
    offer("offered text", 1, 3);
    screen::put_text(rig.program, "L", 0x07, 1, 2);
    screen::put_text(rig.program, "R", 0x07, 1, 79);
    EXPECT_EQ(edit({"x", "Enter"}, 1, 3, 76), 0);

    // The field is 76 cells from column 3, so it ends at column 78; the buffer holds x and 75
    // blanks, then the terminator at 76, and byte 77 keeps its filler.
    EXPECT_EQ(std::string(buffer, 76), padded("x", 76));
    EXPECT_EQ(buffer[76], '\0');
    EXPECT_EQ(buffer[77], '#');
    // L at column 2 and R at column 79 border the field and keep both their characters and their
    // 07h.
    EXPECT_EQ(rig.row(1), "  Lx" + std::string(75, ' ') + "R");
    EXPECT_EQ(rig.attr_at(1, 2), 0x07);
    EXPECT_EQ(rig.attr_at(1, 3), ATTR);
    EXPECT_EQ(rig.attr_at(1, 78), ATTR);
    EXPECT_EQ(rig.attr_at(1, 79), 0x07);
    EXPECT_EQ(cursor(), std::make_pair(1, 4));
}

struct TypingCase {
    std::vector<std::string> keys;
    std::string field;  // what the field and the buffer hold, before the blanks
};

TEST_F(LineEditor, TypingBackspaceAndIgnoredKeys) {
    // In a field of 10 the buffer ends as the typed text padded with blanks, plus a terminator,
    // and the cursor stays just after the text.
    const TypingCase cases[] = {
        {keys_of("abc"), "abc"},
        {{"A", "Shift+1", "Space", "z"}, "A! z"},
        {{"a", "b", "c", "Backspace", "Backspace"}, "a"},
        {{"Backspace", "b"}, "b"},                    // nothing to delete yet; b still clears
        {{"a", "Backspace", "Backspace", "c"}, "c"},  // stops at the first column
        {{"a", "Ctrl+h"}, "a\x08"},                   // only the Backspace key deletes
        {{"Tab", "Ctrl+a"}, "\x09\x01"},
        {{"F3", "PgUp", "Del", "Home", "F10", "q"}, "q"},  // character code 0: ignored
    };
    constexpr std::int16_t ROW = 7, COL = 10, WIDTH = 10;
    for (const auto& c : cases) {
        offer("hello", ROW, COL);
        std::vector<std::string> keys = c.keys;
        keys.push_back("Enter");
        EXPECT_EQ(edit(keys, ROW, COL, WIDTH), 0) << c.keys.front();
        EXPECT_EQ(std::string(buffer, WIDTH + 1), padded(c.field, WIDTH) + '\0') << c.keys.front();
        EXPECT_EQ(field_bytes(ROW, COL, WIDTH), padded(c.field, WIDTH)) << c.keys.front();
        EXPECT_EQ(cursor(), std::make_pair(int{ROW}, COL + static_cast<int>(c.field.size()))) << c.keys.front();
    }
}

TEST_F(LineEditor, IgnoredKeysBeforeTheFirstCharacterLeaveTheOfferedText) {
    offer("hello", 2, 0);
    // Backspace and F3 carry no character and F8 only switches the layout, so Esc still finds the
    // offered text untouched.
    EXPECT_EQ(edit({"Backspace", "F3", "F8", "Esc"}, 2, 0, 8), -1);
    EXPECT_STREQ(buffer, "hello");
    EXPECT_EQ(rig.row_text(2, 0, 8), "hello   ");
}

TEST_F(LineEditor, AFullFieldIgnoresFurtherCharacters) {
    offer("", 8, 29);
    screen::put_text(rig.program, "|", 0x07, 8, 37);
    auto keys = keys_of("abcdefghi");
    keys.push_back("Enter");
    // Width 8 from column 29 covers columns 29 to 36; the ninth letter is dropped, and the cursor
    // rests at column 37, one past the field, without touching the '|' there.
    EXPECT_EQ(edit(keys, 8, 29, 8), 0);
    EXPECT_EQ(std::string(buffer, 9), std::string("abcdefgh") + '\0');
    EXPECT_EQ(rig.row_text(8, 29, 9), "abcdefgh|");
    EXPECT_EQ(rig.attr_at(8, 37), 0x07);
    EXPECT_EQ(cursor(), std::make_pair(8, 37));
}

TEST_F(LineEditor, BackspaceFromAFullFieldFreesTheLastCell) {
    offer("", 8, 29);
    // At width 4, Backspace removes d, e takes its cell, and f finds the field full again.
    EXPECT_EQ(edit({"a", "b", "c", "d", "Backspace", "e", "f", "Enter"}, 8, 29, 4), 0);
    EXPECT_EQ(std::string(buffer, 5), std::string("abce") + '\0');
}

TEST_F(LineEditor, F8TogglesTheRussianKeyboardWhileTheEditGoesOn) {
    offer("word", 1, 3);
    // start runs the editor alongside, so each press is handled before the next; F8 turns 0 into 1
    // and any other value, 1 or 2, back into 0, while the edit goes on with the offered text still
    // shown.
    rig.start([&] { screen::edit_line(rig.program, buffer, ATTR, 1, 3, 76); });
    EXPECT_EQ(rig.program.keyboard.russian_keyboard, 0);
    rig.press("F8");
    EXPECT_EQ(rig.program.keyboard.russian_keyboard, 1);
    rig.press("F8");
    EXPECT_EQ(rig.program.keyboard.russian_keyboard, 0);
    rig.program.keyboard.russian_keyboard = 2;
    rig.press("F8");
    EXPECT_EQ(rig.program.keyboard.russian_keyboard, 0);
    EXPECT_FALSE(rig.finished());
    EXPECT_EQ(rig.row_text(1, 3, 5), "word ");
    EXPECT_STREQ(buffer, "word");

    rig.type("ok");
    EXPECT_EQ(rig.row_text(1, 3, 5), "ok   ");
    EXPECT_FALSE(rig.finished());
    rig.press("Enter");
    EXPECT_TRUE(rig.finished());
}

TEST_F(LineEditor, ANewCallStartsAtTheFirstColumnAndClearsAgain) {
    offer("hello", 5, 3);
    // Up ends the edit after ab, with result 3 and the cursor just after b.
    EXPECT_EQ(edit({"a", "b", "Up"}, 5, 3, 10), 3);
    EXPECT_EQ(std::string(buffer, 11), padded("ab", 10) + '\0');
    EXPECT_EQ(cursor(), std::make_pair(5, 5));

    // The new call starts at column 3 again even though the buffer holds "ab", and its first
    // character clears the field once more.
    rig.start([&] { screen::edit_line(rig.program, buffer, ATTR, 5, 3, 10); });
    EXPECT_EQ(cursor(), std::make_pair(5, 3));
    rig.type("c");
    EXPECT_EQ(rig.row_text(5, 3, 4), "c   ");
    rig.press("Down");
    EXPECT_TRUE(rig.finished());
    EXPECT_EQ(std::string(buffer, 11), padded("c", 10) + '\0');
}

}  // namespace
