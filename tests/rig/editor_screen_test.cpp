// The editor on the screen: every row drawn in attribute 07h, the view scrolled to
// the cursor, the hardware cursor on it.
#include <gtest/gtest.h>

#include <string>

#include "pc/bios_calls.h"
#include "rig/editor_screen.h"
#include "support/rig.h"

namespace {

// Starts on an empty drive; only the editor and its view are drawn.
class EditorScreen : public ::testing::Test {
protected:
    rig::Rig machine{rig::Drive::empty};
    script_rig::Editor editor;
    script_rig::EditorView view;

    void draw() { script_rig::draw_editor(machine.pc, editor, view); }
    std::pair<int, int> cursor() {
        auto position = pc::bios::get_cursor(machine.pc, 0);
        return {position.row, position.col};
    }
};

TEST_F(EditorScreen, DrawsEveryRowInAttribute07AndPutsTheCursorOnTheEditorsOne) {
    // Every byte of the page, characters and attributes alike, is set to 1Fh, so the draw has to
    // overwrite all 2000 cells to pass.
    for (auto& cell : machine.pc.video_page()) cell = 0x1F;
    editor.lines = {"one", "two"};
    editor.row = 1;
    editor.col = 2;
    draw();
    EXPECT_EQ(machine.row(0), "one" + std::string(77, ' '));
    EXPECT_EQ(machine.row(1), "two" + std::string(77, ' '));
    // Rows below the last line are drawn as spaces.
    EXPECT_EQ(machine.row(24), std::string(80, ' '));
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) ASSERT_EQ(machine.attr_at(r, c), 0x07) << r << "," << c;
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
}

TEST_F(EditorScreen, ScrollsDownAndBackToShowTheCursorsLine) {
    editor.lines.clear();
    for (int i = 0; i < 30; ++i) editor.lines.push_back("line " + std::to_string(i));
    editor.row = 29;
    draw();
    EXPECT_EQ(machine.row_text(0, 0, 6), "line 5");
    EXPECT_EQ(machine.row_text(24, 0, 7), "line 29");
    EXPECT_EQ(cursor(), std::make_pair(24, 0));
    editor.row = 3;
    draw();
    EXPECT_EQ(machine.row_text(0, 0, 6), "line 3");
    EXPECT_EQ(cursor(), std::make_pair(0, 0));
}

TEST_F(EditorScreen, ScrollsSidewaysAlongALongLine) {
    std::string line;
    for (int i = 0; i < 100; ++i) line += static_cast<char>('a' + i % 26);
    editor.lines = {line};
    editor.col = 100;
    // Column 100 is past the end of the 100-character line; the view starts at 21, so column 100
    // lands on screen column 79 and the first 79 cells show line.substr(21).
    draw();
    EXPECT_EQ(machine.row_text(0, 0, 79), line.substr(21));
    EXPECT_EQ(cursor(), std::make_pair(0, 79));
    editor.col = 0;
    draw();
    EXPECT_EQ(machine.row(0), line.substr(0, 80));
}

}  // namespace
