// The pop-up window: its place on the screen, the main and automatic windows and the
// viewer frames as the screen shows them, the rows blanked between steps, and the
// title of the active dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popup/window.h"
#include "screen/text_screen.h"
#include "window_rig.h"

namespace {

using window_test::BAR_ATTR;
using window_test::repeat;
using window_test::TEXT_ATTR;
using window_test::WindowRig;

// The 78 cells between a window row's two side columns, 0 and 79.
const std::string BLANKS_78 = repeat(" ", 78);

// A frame line: a corner, the double line with a text centred on it, a corner.
std::string rule_with(const std::string& left, int first_col, const std::string& text, const std::string& right) {
    // Column 0 holds the corner, so a text at window column first_col has first_col - 1 lines
    // before it, and the lines after it fill up to column 78. For " Ordinary " at 35 that is 34
    // lines, 10 cells of text and 34 lines, which makes 80 cells with both corners.
    const int before = first_col - 1;
    const int after = 78 - before - static_cast<int>(text.size());
    return left + repeat("═", before) + text + repeat("═", after) + right;
}

// An inside row: the sides, and texts placed at window columns over blanks.
std::string inside(const std::vector<std::pair<int, std::string>>& texts) {
    // Texts are laid over 80 blank cells at their window columns, and only columns 1 to 78 are
    // kept, so any part of a text on column 0 or 79 gives way to the sides.
    std::string cells(80, ' ');
    for (const auto& [col, text] : texts) cells.replace(static_cast<std::size_t>(col), text.size(), text);
    return "│" + cells.substr(1, 78) + "│";
}

// Fills the whole screen with dots in attribute 07h.
void fill_screen(WindowRig& w) {
    // Afterwards, any cell that a later step leaves untouched reads as a dot in 07h.
    for (std::int16_t r = 0; r < 25; ++r) screen::put_text(w.program, std::string(80, '.').c_str(), 0x07, r, 0);
}

const std::string DOTS(80, '.');

// One WindowRig serves every case, and win_col is set to 5 before each placement, so each check
// shows that the placement sets both the row and the column. Cursor rows 0 and 11 put the main
// window at row 11 and the setup window at row 9; cursor rows 12 and 24 put both at row 0.
TEST(WindowPlace, TheWindowGoesWhereTheCursorRowIsNot) {
    struct Case {
        std::int16_t cursor_row;
        std::int16_t main_row;
        std::int16_t setup_row;
    } const cases[] = {{0, 11, 9}, {11, 11, 9}, {12, 0, 0}, {24, 0, 0}};
    WindowRig w;
    for (const Case& c : cases) {
        w.program.popup.win_col = 5;
        popup::place_main_window(w.program, c.cursor_row);
        EXPECT_EQ(w.program.popup.win_row, c.main_row) << c.cursor_row;
        EXPECT_EQ(w.program.popup.win_col, 0) << c.cursor_row;
        w.program.popup.win_col = 5;
        popup::place_setup_window(w.program, c.cursor_row);
        EXPECT_EQ(w.program.popup.win_row, c.setup_row) << c.cursor_row;
        EXPECT_EQ(w.program.popup.win_col, 0) << c.cursor_row;
    }
}

// The main window at either place: its rows read as the layout says, in text_attr,
// and nothing outside it changes.
TEST(MainWindow, DrawnAtEitherPlace) {
    // Cursor rows 11 and 12 lie on either side of the placement's boundary: 11 leaves the window
    // at row 11, and 12 moves it to row 0.
    for (std::int16_t cursor_row : {std::int16_t{11}, std::int16_t{12}}) {
        SCOPED_TRACE(cursor_row);
        WindowRig w;
        fill_screen(w);
        popup::place_main_window(w.program, cursor_row);
        popup::clear_window(w.program);
        popup::draw_main_window(w.program);

        const std::string rule = "│" + repeat("═", 78) + "│";
        const std::vector<std::string> expected = {
            rule_with("╒", 35, " Ordinary ", "╕"),
            inside({}),
            rule,
            inside({}),
            inside({}),
            inside({}),
            inside({}),
            inside({}),
            rule_with("│", 37, " Rule ", "│"),
            inside({}),
            rule,
            inside({{1, "Enter Choose"}, {58, "English-Spanish"}}),
            inside({{1, "Esc Quit"}, {17, "F1 F2"}}),
            rule_with("╘", 35, "[12345678]", "╛"),
        };
        const int top = w.program.popup.win_row;
        // Every screen row is checked, so a write outside the window's 14 rows shows up as a
        // changed dot or attribute. ASSERT_EQ stops at the first wrong attribute.
        for (int r = 0; r < 25; ++r) {
            const bool in_window = r >= top && r < top + 14;
            EXPECT_EQ(w.rig.row(r), in_window ? expected[static_cast<std::size_t>(r - top)] : DOTS) << "row " << r;
            for (int c = 0; c < 80; ++c)
                ASSERT_EQ(w.rig.attr_at(r, c), in_window ? TEXT_ATTR : 0x07) << "row " << r << " column " << c;
        }
        EXPECT_EQ(top, cursor_row == 11 ? 11 : 0);
    }
}

// No placement is made, so the window stays at the rig's row 11.
TEST(AutoWindow, CarriesItsOwnTitleCaptionAndHints) {
    WindowRig w;
    popup::clear_window(w.program);
    popup::draw_auto_window(w.program);
    EXPECT_EQ(w.row(0), rule_with("╒", 35, " Automatic ", "╕"));
    EXPECT_EQ(w.row(2), rule_with("│", 36, " Caption ", "│"));
    EXPECT_EQ(w.row(8), rule_with("│", 37, " Rule ", "│"));
    EXPECT_EQ(w.row(11), inside({{1, "Enter Choose"}, {16, "F3 Add"}, {58, "English-Spanish"}}));
    EXPECT_EQ(w.row(12), inside({{1, "Esc Skip"}, {16, " Help "}}));  // the skip hint over the quit hint
    EXPECT_EQ(w.row(13), rule_with("╘", 35, "[12345678]", "╛"));
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 80; ++c) ASSERT_EQ(w.attr_at(r, c), TEXT_ATTR) << r << "," << c;
}

// The title column depends on the title's length: column 37 for the six cells of " Help ", column
// 36 for the nine cells of " Grammar ".
TEST(ViewerFrames, OneFrameWithTheTitleAndTheQuitHint) {
    struct Case {
        void (*draw)(Program&);
        int title_col;
        std::string title;
    } const cases[] = {{popup::draw_help_frame, 37, " Help "}, {popup::draw_grammar_frame, 36, " Grammar "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        WindowRig w(0);
        popup::clear_window(w.program);
        c.draw(w.program);
        EXPECT_EQ(w.row(0), rule_with("╒", c.title_col, c.title, "╕"));
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(w.row(r), r == 11 ? inside({{58, "English-Spanish"}}) : inside({})) << r;
        // The quit hint starts right after the corner, and 1 + 8 + 70 + 1 cells make the 80.
        EXPECT_EQ(w.row(13), "╘Esc Quit" + repeat("═", 70) + "╛");
    }
}

// A window at row 11 reaches row 24, the last screen row. Its own row 11 is screen row 22, where
// the title stands at column 58, and 58 + 15 + 7 blanks make 80 cells.
TEST(ClearWindow, BlanksTheWindowHidesTheCursorAndShowsTheTitle) {
    WindowRig w;
    fill_screen(w);
    screen::set_cursor(w.program, 12, 40, 0);
    popup::clear_window(w.program);
    for (int r = 0; r < 25; ++r) {
        const bool in_window = r >= 11;
        std::string expected = DOTS;
        if (in_window) expected = r == 22 ? repeat(" ", 58) + "English-Spanish" + repeat(" ", 7) : repeat(" ", 80);
        EXPECT_EQ(w.rig.row(r), expected) << r;
        EXPECT_EQ(w.rig.attr_at(r, 0), in_window ? TEXT_ATTR : 0x07) << r;
        EXPECT_EQ(w.rig.attr_at(r, 79), in_window ? TEXT_ATTR : 0x07) << r;
    }
    // Both start at 0, so the check fails if get_cursor writes nothing. A row of 25 or more puts
    // the cursor below the last screen row.
    std::int16_t row = 0, col = 0;
    screen::get_cursor(w.program, row, col, 0);
    EXPECT_GE(row, 25);
}

// Each blanking of rows takes the inside of its rows only, and leaves every other
// cell of the window as it was.
TEST(ClearRows, BlankTheInsideOfTheirRows) {
    struct Case {
        const char* name;
        void (*clear)(Program&);
        int first_row, last_row;
        bool shows_title;
    } const cases[] = {
        {"prompt", popup::clear_prompt_row, 9, 9, false},
        {"list", popup::clear_list_rows, 3, 7, false},
        {"input", popup::clear_input_row, 1, 1, false},
        {"hints", popup::clear_hint_rows, 11, 12, true},
    };
    // Each case gets a fresh rig filled with dots. A blanked row must read as a dot, 78 blanks in
    // TEXT_ATTR and a dot, with both side cells kept in 07h.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig w;
        fill_screen(w);
        c.clear(w.program);
        for (int r = 0; r < 14; ++r) {
            const bool blanked = r >= c.first_row && r <= c.last_row;
            std::string expected = DOTS;
            if (blanked) expected = "." + BLANKS_78 + ".";
            // Only the clearing of the hint rows writes the dictionary title back, on the 15 cells
            // of window row 11 from column 58.
            if (blanked && r == 11 && c.shows_title) expected.replace(58, 15, "English-Spanish");
            EXPECT_EQ(w.row(r), expected) << r;
            EXPECT_EQ(w.attr_at(r, 0), 0x07) << r;
            EXPECT_EQ(w.attr_at(r, 1), blanked ? TEXT_ATTR : 0x07) << r;
            EXPECT_EQ(w.attr_at(r, 78), blanked ? TEXT_ATTR : 0x07) << r;
            EXPECT_EQ(w.attr_at(r, 79), 0x07) << r;
        }
        EXPECT_EQ(w.rig.row(10), DOTS);  // above the window
    }
}

// The title replaces what stood on its stretch of the row: columns 40 to 66 of row 11
// in the main window, 27 to 54 of row 8 on the setup screen.
TEST(DictionaryTitle, ByLanguageOrByName) {
    // Language ids 0 to 4 show their message texts, numbers 36 to 40. Ids 5 and 6 show dict_name
    // instead, at column 65 in mode 1 and at column 29 in mode 2.
    struct Case {
        std::int16_t language_id;
        const char* dict_name;
        std::int16_t mode;
        int row;
        int col;
        std::string shown;
    } const cases[] = {
        {0, "daneng", 1, 11, 62, "Danish"},     {1, "engspa", 1, 11, 58, "English-Spanish"},
        {2, "gereng", 1, 11, 62, "German"},     {3, "poreng", 1, 11, 60, "Portuguese"},
        {4, "ruseng", 1, 11, 62, "Russian"},    {5, "croeng", 1, 11, 65, "croeng"},
        {6, "abcdefgh", 1, 11, 65, "abcdefgh"}, {1, "engspa", 2, 8, 33, "English-Spanish"},
        {5, "croeng", 2, 8, 29, "croeng"},      {6, "mine", 2, 8, 29, "mine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + " mode " + std::to_string(c.mode));
        WindowRig w;
        w.program.config.language_id = static_cast<dictionary::LanguageId>(c.language_id);
        // dict_name is cleared before copy_n, which copies no terminator, so zero bytes follow the
        // copied name.
        w.program.config.dict_name = {};
        std::copy_n(c.dict_name, std::char_traits<char>::length(c.dict_name), w.program.config.dict_name.begin());
        // A row of 'x' at screen row 11 + c.row (window row c.row under the default win_row 11)
        // shows exactly which cells the title overwrites.
        const std::string before(80, 'x');
        screen::put_text(w.program, before.c_str(), TEXT_ATTR, static_cast<std::int16_t>(11 + c.row), 0);
        popup::show_dict_name(w.program, c.mode);

        std::string expected = before;
        // Mode 1 blanks columns 40 to 66, which is 27 cells; mode 2 blanks columns 27 to 54, which
        // is 28 cells. The name then goes at its column inside that stretch.
        if (c.mode == 1) expected.replace(40, 27, repeat(" ", 27));
        else expected.replace(27, 28, repeat(" ", 28));
        expected.replace(static_cast<std::size_t>(c.col), c.shown.size(), c.shown);
        EXPECT_EQ(w.row(c.row), expected);
        for (int col = 0; col < 80; ++col) ASSERT_EQ(w.attr_at(c.row, col), TEXT_ATTR) << col;
    }
}

// With win_row 11 and win_col 2, window cell (1, 3) is screen cell (12, 5). "word" fills columns 5
// to 8, and window_attr colours window columns 3 to 6, the same four cells, so columns 4 and 9
// stay in 07h.
TEST(WindowWrites, AreRelativeToTheWindowsCorner) {
    WindowRig w;
    w.program.popup.win_col = 2;
    popup::window_text(w.program, "word", 1, 3);
    popup::window_attr(w.program, BAR_ATTR, 1, 3, 1, 6);
    EXPECT_EQ(w.rig.row_text(12, 5, 4), "word");
    EXPECT_EQ(w.rig.attr_at(12, 4), 0x07);
    EXPECT_EQ(w.rig.attr_at(12, 5), BAR_ATTR);
    EXPECT_EQ(w.rig.attr_at(12, 8), BAR_ATTR);
    EXPECT_EQ(w.rig.attr_at(12, 9), 0x07);
}

}  // namespace
