// The terminal drawing: exactly the bytes that bring the terminal from one frame to
// the next, and frames built from display memory.
#include <gtest/gtest.h>

#include "pc/bios_calls.h"
#include "pc/pc.h"
#include "terminal/cell_style.h"
#include "terminal/terminal_screen.h"

namespace {

using terminal::Cell;
using terminal::Cursor;
using terminal::Frame;

// A screen that has drawn a blank frame with the cursor at the top left.
terminal::TerminalScreen drawn_blank() {
    // The first draw of a screen writes the whole frame. After it, each draw sends only what
    // differs. The "nothing changed" case expects no bytes for cursor {0, 0, true}, so this
    // starting state matches that cursor.
    terminal::TerminalScreen screen;
    screen.draw(terminal::Frame{}, terminal::Cursor{});
    return screen;
}

// A cell of the PC's grey on black with a mark after its character.
terminal::Cell marked(char32_t ch, char32_t mark) {
    // 0x07 is the PC attribute for grey on black. marks[0] holds a combining mark that is written
    // right after the character.
    terminal::Cell cell{ch, 0x07};
    cell.marks[0] = mark;
    return cell;
}

// One case: the cells changed from the blank frame, the cursor to show, and the exact bytes
// expected.
struct ChangeCase {
    const char* what;
    std::vector<std::pair<std::pair<int, int>, terminal::Cell>> cells;  // (row, col) and what it now holds
    terminal::Cursor cursor;
    std::string bytes;
};

// Each change is wrapped in hide-cursor, then move, then draw, then move the cursor back and show
// it. Moves are 1-based, so cell (3, 5) becomes "\x1b[4;6H". Colours are sent only when they
// differ from the pen left by the last draw, which for the blank frame is 0x07. Adjacent cells
// share one move because the terminal's cursor advances after each character. A cursor on row 25
// is below the screen, so it is only hidden and never moved back.
TEST(TerminalScreen, WritesOnlyWhatChanged) {
    const ChangeCase cases[] = {
        {"nothing changed", {}, {0, 0, true}, ""},
        {"one cell", {{{3, 5}, {U'A', 0x07}}}, {0, 0, true}, "\x1b[?25l\x1b[4;6HA\x1b[1;1H\x1b[?25h"},
        {"neighbours share one move and one colour",
         {{{0, 0}, {U'a', 0x1F}}, {{0, 1}, {U'b', 0x1F}}},
         {0, 2, true},
         "\x1b[?25l\x1b[1;1H\x1b[97;44mab\x1b[1;3H\x1b[?25h"},
        {"a colour change alone",
         {{{24, 79}, {U' ', 0x4F}}},
         {0, 0, true},
         "\x1b[?25l\x1b[25;80H\x1b[97;41m \x1b[1;1H\x1b[?25h"},
        {"a box character as UTF-8",
         {{{1, 0}, {U'─', 0x07}}},
         {0, 0, true},
         "\x1b[?25l\x1b[2;1H\xe2\x94\x80\x1b[1;1H\x1b[?25h"},
        {"a control character never reaches the terminal",
         {{{1, 0}, {U'\x1b', 0x07}}},
         {0, 0, true},
         "\x1b[?25l\x1b[2;1H?\x1b[1;1H\x1b[?25h"},
        {"a mark that composes with nothing after its letter",
         {{{1, 0}, marked(U'\u043E', U'\u0301')}},
         {0, 0, true},
         "\x1b[?25l\x1b[2;1H\u043E\u0301\x1b[1;1H\x1b[?25h"},
        {"a wide character covers the blank right of it",
         {{{2, 0}, {U'中', 0x07}}, {{2, 2}, {U'x', 0x07}}},
         {0, 0, true},
         "\x1b[?25l\x1b[3;1H中x\x1b[1;1H\x1b[?25h"},
        {"a wide character with no room right of it shows as '?'",
         {{{2, 0}, {U'😀', 0x07}}, {{2, 1}, {U'x', 0x07}}},
         {0, 0, true},
         "\x1b[?25l\x1b[3;1H?x\x1b[1;1H\x1b[?25h"},
        {"the cursor moved", {}, {10, 20, true}, "\x1b[11;21H\x1b[?25h"},
        {"the cursor parked below the screen", {}, {25, 0, true}, "\x1b[?25l"},
        {"the cursor switched off", {}, {0, 0, false}, "\x1b[?25l"},
        {"a cell changes under a parked cursor", {{{0, 0}, {U'x', 0x07}}}, {25, 0, true}, "\x1b[?25l\x1b[1;1Hx"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        terminal::TerminalScreen screen = drawn_blank();
        terminal::Frame frame;
        // Every other cell keeps the frame's blank default.
        for (const auto& [at, cell] : c.cells) frame.at(at.first, at.second) = cell;
        EXPECT_EQ(screen.draw(frame, c.cursor), c.bytes);
        // The screen remembers what it sent, so the same frame a second time costs nothing.
        EXPECT_EQ(screen.draw(frame, c.cursor), "") << "drawing the same frame again";
    }
}

// A wide character occupies two terminal columns. Replacing it with a narrow one must also rewrite
// the column to its right, here as a blank. A cell written into that right column leaves the wide
// character no room, so it is shown as '?'.
TEST(TerminalScreen, AWideCharacterGoneRedrawsBothItsColumns) {
    terminal::TerminalScreen screen = drawn_blank();
    terminal::Frame wide;
    wide.at(0, 4) = {U'中', 0x07};
    screen.draw(wide, terminal::Cursor{});
    terminal::Frame narrow;
    narrow.at(0, 4) = {U'a', 0x07};
    EXPECT_EQ(screen.draw(narrow, terminal::Cursor{}), "\x1b[?25l\x1b[1;5Ha \x1b[1;1H\x1b[?25h");
    // Its right half changing alone draws the wide character again.
    screen.draw(wide, terminal::Cursor{});
    terminal::Frame covered = wide;
    covered.at(0, 5) = {U'x', 0x07};
    EXPECT_EQ(screen.draw(covered, terminal::Cursor{}), "\x1b[?25l\x1b[1;5H?x\x1b[1;1H\x1b[?25h");
}

TEST(TerminalScreen, FullRedrawClearsAndWritesEveryCell) {
    terminal::TerminalScreen screen = drawn_blank();
    screen.redraw_all();
    std::string bytes = screen.draw(terminal::Frame{}, terminal::Cursor{});
    // A forced redraw starts with reset, clear and home, then the colours of 0x07 without a
    // repeated reset.
    EXPECT_EQ(bytes.rfind("\x1b[?25l\x1b[0m\x1b[2J\x1b[1;1H\x1b[37;40m", 0), 0u);
    // 25 x 80 = 2000 blanks, one per cell, so no other part of the bytes contains a space.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), ' '), terminal::FRAME_ROWS * terminal::FRAME_COLUMNS);
    // after the last column the terminal's cursor is not trusted: every row starts with a move
    EXPECT_NE(bytes.find("\x1b[25;1H"), std::string::npos);
}

// Cells that carry a Style get their SGR from that style: the attribute 0x06 below never shows in
// the bytes. A Style{} cell keeps the terminal's own colours, so the only escape before the first
// cell is the cursor hide.
TEST(TerminalScreen, AShellsStylesReachTheTerminalAndThePenIsRemembered) {
    const terminal::Style orange{terminal::Colour::rgb(255, 128, 0), {}, 0, terminal::Underline::SINGLE};
    terminal::TerminalScreen screen;
    terminal::Frame frame(40, 120, terminal::Cell{U' ', 0x07, terminal::Style{}});
    std::string whole = screen.draw(frame, terminal::Cursor{});
    EXPECT_EQ(whole.find("\x1b["), whole.find("\x1b[?25l")) << "default colours need no SGR after the reset";
    EXPECT_EQ(std::count(whole.begin(), whole.end(), ' '), 40 * 120);

    frame.at(39, 119) = {U'X', 0x06, orange};
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}), "\x1b[?25l\x1b[40;120H\x1b[4;38;2;255;128;0mX\x1b[1;1H\x1b[?25h");
    frame.at(0, 0) = {U'Y', 0x06, orange};
    // The pen from the previous draw is still orange and underlined, so Y needs no SGR.
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}), "\x1b[?25l\x1b[1;1HY\x1b[1;1H\x1b[?25h") << "the pen kept";

    // The third argument is the terminal's size: 45 x 150 = 6750 cells are written out of the
    // frame's 50 x 200.
    std::string larger = screen.draw(terminal::Frame(50, 200), terminal::Cursor{}, {45, 150});
    EXPECT_EQ(larger.find("\x1b[?25l\x1b[0m\x1b[2J"), 0u) << "a frame of another size is drawn whole";
    EXPECT_EQ(std::count(larger.begin(), larger.end(), ' '), 45 * 150) << "only what the terminal shows";
}

// The low four bits pick the foreground and bits 4 to 6 the background. PC colour numbers follow
// another order than the SGR ones: 0x1F gives bright white 97 on background 1, which is 44, and
// 0x4F's background 4 gives 41. Bit 7 makes the background bright: 0x80 gives 100, and 0xC7 gives
// 101.
TEST(CellStyle, ColoursOfTheAttributes) {
    struct ColourCase {
        std::uint8_t attr;
        const char* sgr;
    };
    const ColourCase cases[] = {
        {0x07, "0;37;40"},  {0x0F, "0;97;40"},  {0x1F, "0;97;44"}, {0x4F, "0;97;41"}, {0x70, "0;30;47"},
        {0x0E, "0;93;40"},  {0x06, "0;33;40"},  {0x0B, "0;96;40"}, {0x0C, "0;91;40"}, {0x35, "0;35;46"},
        {0x80, "0;30;100"}, {0xC7, "0;37;101"},  // the blink bit: a bright background
    };
    for (const ColourCase& c : cases) {
        EXPECT_EQ(terminal::sgr_change(std::nullopt, terminal::pc_style(c.attr)), c.sgr) << std::hex << int{c.attr};
        EXPECT_EQ(terminal::pc_attribute(terminal::pc_style(c.attr)), c.attr)
            << "the style reads back as the attribute";
    }
}

// A nullopt `from` means the pen is unknown, so the change starts with a reset "0". Additions are
// sent alone, for example bold as "1". Removing bold needs a reset, and the colour is then sent
// again as "0;31". A colour returning to the default uses 39 with no reset.
TEST(CellStyle, ChangesOfThePen) {
    using terminal::Colour;
    using terminal::Style;
    namespace flag = terminal::style_flag;
    const Style plain{};
    const Style orange{Colour::rgb(255, 128, 0), {}, 0, terminal::Underline::NONE};
    const Style red{Colour::indexed(1), {}, 0, terminal::Underline::NONE};
    const Style bold_red{Colour::indexed(1), {}, flag::BOLD, terminal::Underline::NONE};
    const Style underlined{Colour::indexed(208), Colour::indexed(17), 0, terminal::Underline::CURLY};
    const Style italic_strike{{}, {}, flag::ITALIC | flag::STRIKE, terminal::Underline::NONE};
    struct PenCase {
        const char* what;
        std::optional<Style> from;
        Style to;
        const char* sgr;
    };
    const PenCase cases[] = {
        {"default colours stay the terminal's own", std::nullopt, plain, "0"},
        {"true colour", std::nullopt, orange, "0;38;2;255;128;0"},
        {"a colour back to the default", orange, plain, "39"},
        {"bold added keeps the colour as it is", red, bold_red, "1"},
        {"bold taken away resets", bold_red, red, "0;31"},
        {"256 colours and a curly underline", plain, underlined, "4:3;38;5;208;48;5;17"},
        {"italic and strikethrough", plain, italic_strike, "3;9"},
        {"the same pen", bold_red, bold_red, ""},
    };
    for (const PenCase& c : cases) EXPECT_EQ(terminal::sgr_change(c.from, c.to), c.sgr) << c.what;
}

TEST(CellStyle, PcAttributeOfAShellStyle) {
    using terminal::Colour;
    using terminal::Style;
    namespace flag = terminal::style_flag;
    // Builds a style with no underline from foreground, background and flags.
    auto style = [](Colour foreground, Colour background, std::uint8_t flags) {
        return Style{foreground, background, flags, terminal::Underline::NONE};
    };
    struct AttrCase {
        const char* what;
        Style style;
        std::uint8_t attr;
    };
    // Reverse swaps green on blue into blue (PC 1) on green (PC 2), giving 0x21. Bright blue
    // background 12 becomes background 1 with the blink bit, over the default grey: 0x80 | 0x10 |
    // 0x07 = 0x97.
    const AttrCase cases[] = {
        {"default colours: light grey on black", Style{}, 0x07},
        {"bold makes the foreground bright", style(Colour::indexed(1), {}, flag::BOLD), 0x0C},
        {"reverse swaps", style(Colour::indexed(2), Colour::indexed(4), flag::REVERSE), 0x21},
        {"true colour orange is the nearest, brown", style(Colour::rgb(0xAA, 0x55, 0), {}, 0), 0x06},
        {"a grey of the 256 is the nearest grey", style(Colour::indexed(244), {}, 0), 0x07},
        {"a bright background sets the blink bit", style({}, Colour::indexed(12), 0), 0x97},
    };
    for (const AttrCase& c : cases) EXPECT_EQ(terminal::pc_attribute(c.style), c.attr) << c.what;
}

TEST(FrameFromVideo, ShowsTheCharacterGeneratorsGlyphsAndTheBiosCursor) {
    pc::Pc machine("");
    // Teletype output starts at row 2, column 0 and advances one column per character, so the
    // cursor ends at (2, 3).
    pc::bios::set_cursor(machine, 2, 0, 0);
    for (std::uint8_t ch : {std::uint8_t{'A'}, std::uint8_t{0xC4}, std::uint8_t{0x01}}) pc::bios::teletype(machine, ch);
    // write_char_attr places 'z' at the cursor without moving it, so the cursor stays at (2, 3).
    pc::bios::write_char_attr(machine, 'z', 0x1E, 1);
    const std::uint8_t garbage[16] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81,
                                      0xFF, 0,    0xFF, 0,    0x55, 0xAA, 0x55, 0xAA};
    // Replacing 'z''s glyph with a shape that matches no character makes the frame show '?', while
    // the cell keeps attribute 0x1E.
    machine.characters.load_glyphs('z', 1, 16, garbage);

    terminal::Frame frame = terminal::frame_from_video(machine);
    EXPECT_EQ(frame.at(2, 0), (terminal::Cell{U'A', 0x07}));
    EXPECT_EQ(frame.at(2, 1).ch, U'─');
    EXPECT_EQ(frame.at(2, 2).ch, U'☺');
    EXPECT_EQ(frame.at(2, 3), (terminal::Cell{U'?', 0x1E})) << "a glyph of no known character";
    EXPECT_EQ(terminal::cursor_from_video(machine), (terminal::Cursor{2, 3, true}));

    // Row 25 lies below the 25 visible rows, so the cursor reads as not visible.
    pc::bios::set_cursor(machine, 25, 0, 0);
    EXPECT_FALSE(terminal::cursor_from_video(machine).visible);
}

}  // namespace

namespace {

TEST(TerminalScreen, ATerminalTooSmallGetsTheMessageOnceForEachSize) {
    terminal::TerminalScreen screen("disknote");
    terminal::Frame frame;
    frame.at(0, 0).ch = U'x';
    // Sizes are given as rows then columns; `unknown` is left value-initialised.
    const terminal::TerminalSize small{24, 80}, smaller{20, 60}, large{50, 132}, unknown{};
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}, small), terminal::too_small_message("disknote", small));
    // The message is written once for each size; the same size again writes nothing.
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}, small), "");
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}, smaller), terminal::too_small_message("disknote", smaller));
    // Reaching a size that fits brings the whole frame back.
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}, large).find("\x1b[?25l\x1b[0m\x1b[2J"), 0u) << "all of it again";
    frame.at(0, 1).ch = U'y';
    // An unknown size neither shows the message nor forces a whole redraw; only the changed cell
    // at (0, 1) is sent.
    EXPECT_EQ(screen.draw(frame, terminal::Cursor{}, unknown), "\x1b[?25l\x1b[1;2Hy\x1b[1;1H\x1b[?25h");
}

}  // namespace
