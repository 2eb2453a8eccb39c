// The child's screen in display memory and back out for the terminal: the child's own
// characters survive wherever the program left display memory alone.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/code_map.h"
#include "host/screen_sync.h"
#include "pc/bios_calls.h"
#include "pc/pc.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

using terminal::Cell;
using terminal::Cursor;
using terminal::Frame;

// One cell of text-mode display memory as the program sees it: a character code byte, then its
// attribute byte. The defaulted equality lets EXPECT_EQ compare both bytes at once.
struct VideoCell {
    std::uint8_t code;
    std::uint8_t attr;
    bool operator==(const VideoCell&) const = default;
};

// The video page stores cells row by row, two bytes each, FRAME_COLUMNS to a row. At 80 columns,
// row 3, column 2 is byte (3*80+2)*2 = 484 for the code and 485 for the attribute. No bounds are
// checked, so row and col must lie inside the page.
VideoCell video_at(const pc::Pc& machine, int row, int col) {
    auto page = machine.video_page();
    std::size_t at = static_cast<std::size_t>(row * terminal::FRAME_COLUMNS + col) * 2;
    return {page[at], page[at + 1]};
}

// What the program does to display memory: a code and an attribute written into a cell.
void program_writes(pc::Pc& machine, int row, int col, VideoCell cell) {
    auto page = machine.video_page();
    std::size_t at = static_cast<std::size_t>(row * terminal::FRAME_COLUMNS + col) * 2;
    page[at] = cell.code;
    page[at + 1] = cell.attr;
}

// A machine, its code map and the sync between them.
struct Synced {
    // The members are initialised in declaration order, each from the one before. The code map is
    // built from the machine's character set, and the sync from the map, so this order must stay.
    pc::Pc machine{""};
    host::CodeMap codes{machine.characters};
    host::ScreenSync sync{codes};
};

// A cell the child put on its terminal, paired with the code and attribute the program then finds
// for it in display memory.
struct ChildCellCase {
    terminal::Cell child;
    VideoCell video;  // what the program reads
};

// Characters the code map has are written as their code, the rest as '?' with the attribute kept.
// frame_to_draw still gives back the child's own characters, because the program never touched
// those cells.
TEST(ScreenSync, WritesCodesForTheProgramAndDrawsTheChildsOwnCharacters) {
    const ChildCellCase cases[] = {
        // clang-format off
        {{U'A', 0x1F}, {0x41, 0x1F}},
        {{U'é', 0x07}, {0x82, 0x07}},
        {{U'😀', 0x0E}, {'?', 0x0E}},
        {{U'中', 0x07}, {'?', 0x07}},
        {{U'ő', 0x70}, {0x94, 0x70}},  // ö, as the import stores it
        {{U'ж', 0x07}, {'?', 0x07}},
        // clang-format on
    };
    Synced s;
    terminal::Frame child;
    // Case i goes to row 3, column i, so the checks below read the same positions back.
    for (std::size_t i = 0; i < std::size(cases); ++i) child.at(3, static_cast<int>(i)) = cases[i].child;
    s.sync.to_video(child, terminal::Cursor{3, 2, true}, s.machine);

    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(video_at(s.machine, 3, static_cast<int>(i)), cases[i].video) << i;
    // The whole frame compares equal, the '?' cells included. Display memory there is still as the
    // sync left it, so the child's characters are drawn, not the codes.
    EXPECT_EQ(s.sync.frame_to_draw(s.machine), child);
}

// After to_video, cells the program overwrites are drawn from display memory through the code map.
// A later to_video rewrites a cell only where the child's own frame changed.
TEST(ScreenSync, WhatTheProgramWritesWinsUntilTheChildChangesThatCell) {
    Synced s;
    terminal::Frame child;
    child.at(0, 0) = {U'😀', 0x07};
    child.at(0, 1) = {U'ő', 0x07};
    child.at(0, 2) = {U'x', 0x07};
    s.sync.to_video(child, terminal::Cursor{}, s.machine);

    program_writes(s.machine, 0, 0, {0xC4, 0x4F});  // a frame line over the emoji
    program_writes(s.machine, 0, 1, {'o', 0x1F});   // the same code in the bar's colours
    terminal::Frame drawn = s.sync.frame_to_draw(s.machine);
    // 0xC4 is decoded through the code map to a box-drawing line, and the program's attribute goes
    // with it.
    EXPECT_EQ(drawn.at(0, 0), (terminal::Cell{U'─', 0x4F}));
    // The program's 'o' and attribute are drawn, not the child's ő.
    EXPECT_EQ(drawn.at(0, 1), (terminal::Cell{U'o', 0x1F}));
    // This cell was not overwritten, so the child's character and attribute are drawn.
    EXPECT_EQ(drawn.at(0, 2), (terminal::Cell{U'x', 0x07}));

    // The child's frame is the same as before, so this sync must not undo the program's cell.
    s.sync.to_video(child, terminal::Cursor{}, s.machine);
    EXPECT_EQ(video_at(s.machine, 0, 0), (VideoCell{0xC4, 0x4F})) << "the child left it alone";

    child.at(0, 0) = {U'y', 0x07};
    s.sync.to_video(child, terminal::Cursor{}, s.machine);
    EXPECT_EQ(video_at(s.machine, 0, 0), (VideoCell{'y', 0x07})) << "the child wrote over it";
    EXPECT_EQ(s.sync.frame_to_draw(s.machine).at(0, 0), (terminal::Cell{U'y', 0x07}));
}

// With no to_video yet, frame_to_draw decodes display memory alone. Here 0xC9, written through the
// BIOS call with a count of 1, comes back as a double-line corner.
TEST(ScreenSync, BeforeTheFirstSyncTheTerminalShowsDisplayMemory) {
    Synced s;
    pc::bios::write_char_attr(s.machine, 0xC9, 0x1F, 1);
    EXPECT_EQ(s.sync.frame_to_draw(s.machine).at(0, 0), (terminal::Cell{U'╔', 0x1F}));
}

// A visible cursor inside the 25 x 80 block is stored in the BIOS and reads back unchanged. A
// hidden cursor, or one on row 25, reads back as the parked {80, 25, false}.
TEST(ScreenSync, PutsTheChildsCursorIntoTheBiosAndParksAHiddenOne) {
    struct CursorCase {
        terminal::Cursor child;
        terminal::Cursor read_back;
    };
    const CursorCase cases[] = {
        {{3, 7, true}, {3, 7, true}},
        {{24, 79, true}, {24, 79, true}},
        {{3, 7, false}, {80, 25, false}},
        {{25, 0, true}, {80, 25, false}},
    };
    Synced s;
    // One sync serves every case, so each case also shows that a new cursor replaces the one
    // before.
    for (const CursorCase& c : cases) {
        s.sync.to_video(terminal::Frame{}, c.child, s.machine);
        EXPECT_EQ(terminal::cursor_from_video(s.machine), c.read_back) << c.child.row << ',' << c.child.col;
    }
}

// Before the font is loaded the code map has no code for 'ж', so '?' is written. Loading the font
// changes the map, and the unchanged frame is then written again with the new codes. 0x82 now
// holds a Cyrillic letter, so 'é' falls back to 'e'.
TEST(ScreenSync, CyrillicLettersGetTheirCodesOnceTheRussianFontIsLoaded) {
    rig::Rig rig;
    host::CodeMap codes(rig.pc.characters);
    host::ScreenSync sync(codes);
    terminal::Frame child;
    child.at(5, 0) = {U'ж', 0x07};
    child.at(5, 1) = {U'é', 0x07};
    sync.to_video(child, terminal::Cursor{}, rig.pc);
    // ASSERT stops the test here, since the checks that follow mean nothing unless the letter
    // started out as '?'.
    ASSERT_EQ(video_at(rig.pc, 5, 0).code, '?');

    screen::load_font(rig.program, screen::FONT_CHARACTERS, "c:\\dravimol\\ruseng.rch");
    sync.to_video(child, terminal::Cursor{}, rig.pc);
    EXPECT_EQ(video_at(rig.pc, 5, 0).code, 0xA6) << "written again for the new glyphs";
    EXPECT_EQ(video_at(rig.pc, 5, 1).code, 'e') << "82h shows a Cyrillic letter now";
    // Both cells decode back to the child's characters, so the whole frame is still drawn as the
    // child wrote it.
    EXPECT_EQ(sync.frame_to_draw(rig.pc), child);

    // The child never wrote column 2, so the program's 0xA6 is decoded with the loaded font.
    program_writes(rig.pc, 5, 2, {0xA6, 0x1F});
    EXPECT_EQ(sync.frame_to_draw(rig.pc).at(5, 2), (terminal::Cell{U'ж', 0x1F})) << "a letter the program typed";
}

// On a 40 x 120 shell the 25 x 80 PC block is placed to hold the cursor. Cursor (35,100) gives
// origin (35-24, 100-79) = (11,21). Shell cell (35,96) therefore lands at video (24,75), and the
// cursor at (24,79).
TEST(ScreenSync, APcBlockOfALargerScreenFollowsTheCursor) {
    Synced s;
    // Display memory holds only code and attribute, so this colour cannot reach the program. It
    // must survive in the drawn frame wherever the program leaves the cell alone.
    const terminal::Style orange{terminal::Colour::rgb(255, 128, 0), {}, 0, terminal::Underline::NONE};
    terminal::Frame child(40, 120, Cell{U' ', 0x07, terminal::Style{}});
    child.at(35, 96) = {U'h', 0x06, orange};
    child.at(0, 0) = {U'0', 0x07, terminal::Style{}};
    s.sync.to_video(child, {35, 100, true}, s.machine);
    EXPECT_EQ(s.sync.origin(), (host::Origin{11, 21}));
    EXPECT_EQ(video_at(s.machine, 24, 75), (VideoCell{'h', 0x06})) << "row 35, column 96 of the shell";
    EXPECT_EQ(terminal::cursor_from_video(s.machine), (Cursor{24, 79, true}));

    program_writes(s.machine, 24, 75, {'H', 0x1F});  // the window, say
    Frame drawn = s.sync.frame_to_draw(s.machine);
    // The drawn frame has the shell's size, not the 25 x 80 of display memory.
    EXPECT_EQ(drawn.size(), child.size());
    EXPECT_EQ(drawn.at(35, 96), (Cell{U'H', 0x1F})) << "the program's cell, in its colours";
    EXPECT_EQ(drawn.at(0, 0), child.at(0, 0)) << "outside the block the shell's own cell";
    EXPECT_EQ(drawn.at(35, 95), child.at(35, 95)) << "inside it too, where the program wrote nothing";
    // The video cursor is mapped back by adding the origin: (24,79) + (11,21) = (35,100).
    EXPECT_EQ(s.sync.cursor_to_draw(s.machine), (Cursor{35, 100, true}));

    s.sync.to_video(child, {2, 3, true}, s.machine);  // the block moves: all of it is the shell's again
    EXPECT_EQ(s.sync.origin(), (host::Origin{0, 0}));
    EXPECT_EQ(video_at(s.machine, 0, 0), (VideoCell{'0', 0x07}));
    // The whole frame equals the child's, so the 'H' the program wrote no longer shows anywhere.
    EXPECT_EQ(s.sync.frame_to_draw(s.machine), child);
}

}  // namespace
