// Text, frames, attributes, rectangles, the saved screen and the cursor, checked in
// the emulated display memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/bios_data.h"
#include "screen/text_screen.h"
#include "support/rig.h"

namespace {

// Real-mode address: segment × 16 plus offset.
std::uint8_t byte_at(const rig::Rig& rig, std::uint16_t segment, std::uint32_t offset) {
    return rig.pc.memory.read_byte(segment * 16u + offset);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct DisplayCase {
    std::uint8_t mode;
    std::uint16_t used_segment, other_segment;
    std::int16_t text_attr, bar_attr;
};

TEST(TextScreen, DisplayModeChoosesSegmentAndColours) {
    // Mode 7 writes to the monochrome segment with 0Fh text and 70h bars; mode 3 writes to the
    // colour segment with 1Fh and 4Fh.
    const DisplayCase cases[] = {
        {7, pc::MONO_SEGMENT, pc::COLOUR_SEGMENT, 0x0F, 0x70},
        {3, pc::COLOUR_SEGMENT, pc::MONO_SEGMENT, 0x1F, 0x4F},
    };
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        rig.pc.set_video_mode(c.mode);
        screen::set_colours(rig.program);
        EXPECT_EQ(rig.program.screen.text_attr, c.text_attr) << int(c.mode);
        EXPECT_EQ(rig.program.screen.bar_attr, c.bar_attr) << int(c.mode);

        // Offsets at 80 two-byte cells a row: the text at (1, 2) is byte 164, the box corner at
        // (3, 0) is byte 480, and the attribute of (10, 10) is byte 1621.
        const std::uint32_t text_at = 1 * 160 + 2 * 2, box_at = 3 * 160, fill_at = 10 * 160 + 10 * 2 + 1;
        // A copy of the other segment's page, so the test can show that no write lands there.
        const auto other_before = rig.pc.memory.block(c.other_segment * 16u, pc::PAGE_BYTES);
        const std::vector<std::uint8_t> untouched(other_before.begin(), other_before.end());

        screen::put_text(rig.program, "Ab", 0x1E, 1, 2);
        screen::draw_box(rig.program, 3, 0, 5, 4, screen::BOX_SINGLE);
        screen::fill_attr(rig.program, 0x42, 10, 10, 10, 10);
        EXPECT_EQ(byte_at(rig, c.used_segment, text_at), 'A');
        EXPECT_EQ(byte_at(rig, c.used_segment, text_at + 1), 0x1E);
        EXPECT_EQ(byte_at(rig, c.used_segment, box_at), 0xDA);
        EXPECT_EQ(byte_at(rig, c.used_segment, fill_at), 0x42);
        const auto other_after = rig.pc.memory.block(c.other_segment * 16u, pc::PAGE_BYTES);
        EXPECT_TRUE(std::equal(untouched.begin(), untouched.end(), other_after.begin())) << int(c.mode);
    }
}

TEST(TextScreen, SegmentIsLookedUpAtEveryOperation) {
    rig::Rig rig(rig::Drive::empty);
    screen::put_text(rig.program, "c", 0x07, 0, 0);
    // Only the mode byte in the BIOS data area changes, with no set_colours in between, so the
    // second write landing in the monochrome segment shows that the mode is read at every call.
    rig.pc.memory.write_byte(pc::BDA_VIDEO_MODE, pc::MONO_VIDEO_MODE);
    screen::put_text(rig.program, "m", 0x07, 0, 1);
    screen::set_colours(rig.program);
    EXPECT_EQ(byte_at(rig, pc::COLOUR_SEGMENT, 0), 'c');
    EXPECT_EQ(byte_at(rig, pc::COLOUR_SEGMENT, 2), ' ');
    EXPECT_EQ(byte_at(rig, pc::MONO_SEGMENT, 2), 'm');
    EXPECT_EQ(rig.program.screen.text_attr, 0x0F);
}

TEST(TextScreen, PutTextWritesCharactersAndAttributeWithoutClipping) {
    rig::Rig rig(rig::Drive::empty);
    // Empty text writes nothing: the cell keeps its blank and 07h.
    screen::put_text(rig.program, "", 0x4F, 0, 0);
    EXPECT_EQ(rig.char_at(0, 0), ' ');
    EXPECT_EQ(rig.attr_at(0, 0), 0x07);

    // Cells are written at consecutive offsets, so text starting at column 75 runs past column 79
    // onto row 1, columns 0 to 4.
    screen::put_text(rig.program, "0123456789", 0x1F, 0, 75);
    EXPECT_EQ(rig.row_text(0, 74, 6), " 01234");
    EXPECT_EQ(rig.row_text(1, 0, 6), "56789 ");
    EXPECT_EQ(rig.attr_at(0, 74), 0x07);
    EXPECT_EQ(rig.attr_at(0, 79), 0x1F);
    EXPECT_EQ(rig.attr_at(1, 4), 0x1F);
    EXPECT_EQ(rig.attr_at(1, 5), 0x07);

    // Bytes 80h and up are screen characters like any other.
    screen::put_text(rig.program, "\x82t\xE9", 0x1F, 2, 0);
    // Bytes 82h and E9h show as their code page 437 glyphs.
    EXPECT_EQ(rig.row_text(2, 0, 3), "étΘ");
}

TEST(TextScreen, PutTextPastTheLastRowWritesBeyondThePage) {
    rig::Rig rig(rig::Drive::empty);
    // Cell (24, 79) is the page's last, so y and z land just past the page, and nothing wraps back
    // to (0, 0).
    screen::put_text(rig.program, "xyz", 0x1F, 24, 79);
    EXPECT_EQ(rig.char_at(24, 79), 'x');
    EXPECT_EQ(byte_at(rig, pc::COLOUR_SEGMENT, pc::PAGE_BYTES), 'y');
    EXPECT_EQ(byte_at(rig, pc::COLOUR_SEGMENT, pc::PAGE_BYTES + 2), 'z');
    EXPECT_EQ(rig.char_at(0, 0), ' ');
}

TEST(TextScreen, DrawBoxWritesEachStylesCharactersAndKeepsInsideAndAttributes) {
    struct StyleCase {
        std::int16_t style;
        const char *top, *middle, *bottom;
    };
    const StyleCase cases[] = {
        {screen::BOX_SINGLE, "┌─┐", "│x│", "└─┘"},
        {screen::BOX_DOUBLE, "╔═╗", "║x║", "╚═╝"},
        {screen::BOX_DOUBLE_HORIZONTAL, "╒═╕", "│x│", "╘═╛"},
        {screen::BOX_DOUBLE_VERTICAL, "╓─╖", "║x║", "╙─╜"},
    };
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        screen::put_text(rig.program, "x", 0x33, 11, 21);
        // A 3 × 3 box from (10, 20) to (12, 22): only the frame cells change character, the x
        // inside keeps 33h, and the frame cells keep 07h.
        screen::draw_box(rig.program, 10, 20, 12, 22, c.style);
        EXPECT_EQ(rig.row_text(10, 19, 5), std::string(" ") + c.top + " ") << c.style;
        EXPECT_EQ(rig.row_text(11, 19, 5), std::string(" ") + c.middle + " ") << c.style;
        EXPECT_EQ(rig.row_text(12, 19, 5), std::string(" ") + c.bottom + " ") << c.style;
        EXPECT_EQ(rig.attr_at(10, 20), 0x07);
        EXPECT_EQ(rig.attr_at(11, 21), 0x33);
    }
}

TEST(TextScreen, DrawBoxAcrossTheScreenAndNestedFramesMakeARule) {
    rig::Rig rig(rig::Drive::empty);
    screen::put_text(rig.program, "inside", 0x07, 1, 1);
    screen::draw_box(rig.program, 0, 0, 2, 79, screen::BOX_DOUBLE_HORIZONTAL);
    EXPECT_EQ(rig.row(0), "╒" + repeat("═", 78) + "╕");
    EXPECT_EQ(rig.row(1), "│inside" + std::string(72, ' ') + "│");
    EXPECT_EQ(rig.row(2), "╘" + repeat("═", 78) + "╛");

    // The taller box draws its sides over the first box's bottom corners at row 2, so that row's ═
    // run, now between │ marks, stays as a rule.
    screen::draw_box(rig.program, 0, 0, 13, 79, screen::BOX_DOUBLE_HORIZONTAL);
    EXPECT_EQ(rig.row(0), "╒" + repeat("═", 78) + "╕");
    EXPECT_EQ(rig.row(2), "│" + repeat("═", 78) + "│");
    EXPECT_EQ(rig.row(12), "│" + std::string(78, ' ') + "│");
    EXPECT_EQ(rig.row(13), "╘" + repeat("═", 78) + "╛");
    EXPECT_EQ(rig.row(14), std::string(80, ' '));
}

TEST(TextScreen, DrawBoxWithAnUnknownStyleDrawsNothing) {
    rig::Rig rig(rig::Drive::empty);
    const std::string before = rig.screen();
    // Neither style 4 nor style -1 changes any cell.
    screen::draw_box(rig.program, 0, 0, 2, 2, 4);
    screen::draw_box(rig.program, 0, 0, 2, 2, -1);
    EXPECT_EQ(rig.screen(), before);
}

TEST(TextScreen, FillAttrChangesOnlyTheAttributesOfTheRectangle) {
    rig::Rig rig(rig::Drive::empty);
    screen::put_text(rig.program, "abc", 0x07, 5, 9);
    // Corners are inclusive top, left, bottom, right, so this rectangle is the one cell (5, 10).
    screen::fill_attr(rig.program, 0x70, 5, 10, 5, 10);
    EXPECT_EQ(rig.attr_at(5, 9), 0x07);
    EXPECT_EQ(rig.attr_at(5, 10), 0x70);
    EXPECT_EQ(rig.attr_at(5, 11), 0x07);
    EXPECT_EQ(rig.attr_at(4, 10), 0x07);
    EXPECT_EQ(rig.attr_at(6, 10), 0x07);
    EXPECT_EQ(rig.row_text(5, 9, 3), "abc");

    screen::fill_attr(rig.program, 0x1F, 2, 3, 4, 6);
    int changed = 0;
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            if (rig.attr_at(r, c) == 0x1F) {
                ++changed;
                EXPECT_TRUE(r >= 2 && r <= 4 && c >= 3 && c <= 6) << r << "," << c;
            }
    // Rows 2 to 4 by columns 3 to 6, both inclusive: 3 × 4 = 12 cells.
    EXPECT_EQ(changed, 12);
}

TEST(TextScreen, ClearAreaBlanksTheRectangleWithGreyOnBlack) {
    rig::Rig rig(rig::Drive::empty);
    for (int r = 0; r < 5; ++r) screen::put_text(rig.program, "abcdef", 0x1F, static_cast<std::int16_t>(r), 0);
    // Inclusive corners (1, 1) and (3, 4): columns 1 to 4 of rows 1 to 3 become blanks in 07h,
    // while column 5 and row 4 keep their text and 1Fh.
    screen::clear_area(rig.program, 1, 1, 3, 4);
    EXPECT_EQ(rig.row_text(0, 0, 6), "abcdef");
    EXPECT_EQ(rig.row_text(1, 0, 6), "a    f");
    EXPECT_EQ(rig.row_text(3, 0, 6), "a    f");
    EXPECT_EQ(rig.row_text(4, 0, 6), "abcdef");
    EXPECT_EQ(rig.attr_at(1, 1), 0x07);
    EXPECT_EQ(rig.attr_at(3, 4), 0x07);
    EXPECT_EQ(rig.attr_at(3, 5), 0x1F);
    EXPECT_EQ(rig.attr_at(4, 1), 0x1F);
}

TEST(TextScreen, RestoreScreenBringsBackTheSavedPage) {
    // Both modes, so saving and restoring follow the segment of the mode in use.
    for (std::uint8_t mode : {pc::COLOUR_TEXT_MODE, pc::MONO_VIDEO_MODE}) {
        rig::Rig rig(rig::Drive::empty);
        rig.pc.set_video_mode(mode);
        screen::put_text(rig.program, "application", 0x17, 0, 0);
        // "last cell" is nine characters from column 71, so it fills the page up to (24, 79) and
        // the save must cover the whole page.
        screen::put_text(rig.program, "last cell", 0x21, 24, 71);
        const std::string before = rig.screen();
        screen::save_screen(rig.program);

        screen::clear_area(rig.program, 0, 0, 24, 79);
        screen::put_text(rig.program, "pop-up", 0x4F, 0, 0);
        screen::restore_screen(rig.program);
        EXPECT_EQ(rig.screen(), before) << int(mode);
        EXPECT_EQ(rig.attr_at(0, 0), 0x17);
        EXPECT_EQ(rig.attr_at(24, 79), 0x21);
        // The save area starts with the character of cell (0, 0).
        EXPECT_EQ(rig.program.screen.screen_save_area[0], 'a');
    }
}

TEST(TextScreen, CursorIsSetReadAndHiddenOffTheScreen) {
    rig::Rig rig(rig::Drive::empty);
    std::int16_t row = -1, col = -1;
    screen::set_cursor(rig.program, 12, 34, 0);
    screen::get_cursor(rig.program, row, col, 0);
    EXPECT_EQ(row, 12);
    EXPECT_EQ(col, 34);

    screen::set_cursor(rig.program, 3, 4, 1);
    screen::get_cursor(rig.program, row, col, 1);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 4);

    // Hiding moves page 0's cursor to row 80, column 25, off the screen, and leaves page 1's
    // alone.
    screen::hide_cursor(rig.program);
    screen::get_cursor(rig.program, row, col, 0);
    EXPECT_EQ(row, 80);
    EXPECT_EQ(col, 25);
    screen::get_cursor(rig.program, row, col, 1);
    EXPECT_EQ(row, 3);
}

}  // namespace
