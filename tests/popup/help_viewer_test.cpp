// The help and grammar viewer on the window: pages shown from the file, the highlight
// moved between references, references followed, pages turned, the paging hints, the
// viewer left; on the delivered help file and on small files made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/install_directory.h"
#include "popup/help_viewer.h"
#include "popup/window.h"
#include "window_rig.h"

namespace {

using window_test::BAR_ATTR;
using window_test::repeat;
using window_test::TEXT_ATTR;

using Page = std::vector<std::string>;

// A help file of whole pages: every line 78 characters, CR, LF; every page 12 lines.
std::string help_file(const std::vector<Page>& pages) {
    std::string file;
    for (Page page : pages) {
        page.resize(12);
        for (std::string line : page) {
            line.resize(78, ' ');
            file += line + "\r\n";
        }
    }
    return file;
}

// Pages whose first line names them: "page 1", "page 2", ...
std::vector<Page> numbered_pages(int count) {
    std::vector<Page> pages;
    for (int n = 1; n <= count; ++n) pages.push_back({"page " + std::to_string(n)});
    return pages;
}

// The bottom frame line as the viewer leaves it: the quit hint, the arrow pair and the
// Enter hint when a page had a reference, the paging hint centred on column 32.
std::string bottom_line(bool arrows, const std::string& hint) {
    std::string cells = "Esc Quit" + repeat("=", 70);
    if (arrows) cells.replace(11, 9, "^v Enter ");
    if (!hint.empty()) cells.replace(static_cast<std::size_t>(32 - hint.size() / 2 - 1), hint.size(), hint);
    std::string line = "╘";
    for (char c : cells) line += c == '=' ? "═" : c == '^' ? "↑" : c == 'v' ? "↓" : std::string(1, c);
    return line + "╛";
}

// The viewer running on a help file in a window at row 11, as F1 opens it.
struct Viewer {
    window_test::WindowRig w;
    Program& program = w.program;
    const config::PathSlot path = config::make_slot("c:\\dravimol\\test.hlp");

    void open(const std::vector<Page>& pages) {
        w.rig.write_file("c/dravimol/test.hlp", help_file(pages));
        start();
    }

    void start() {
        w.rig.start([this] {
            popup::clear_window(program);
            popup::draw_help_frame(program);
            popup::help_viewer(program, 1, path);
        });
        ASSERT_FALSE(w.rig.finished());
    }

    void press(const std::vector<std::string>& keys) {
        for (const auto& key : keys) w.rig.press(key);
    }

    // Window row r between the side lines.
    std::string shown(int r) const {
        std::string row = w.row(r);
        return row.substr(3, row.size() - 6);  // the sides are three bytes each in UTF-8
    }

    // The highlighted columns of window row r, as a string of its attributes: '#' for
    // bar_attr, '.' for text_attr, '?' for anything else.
    std::string highlight(int r, int first, int last) const {
        std::string marks;
        for (int c = first; c <= last; ++c) {
            const std::uint8_t attr = w.attr_at(r, c);
            marks += attr == BAR_ATTR ? '#' : attr == TEXT_ATTR ? '.' : '?';
        }
        return marks;
    }

    void expect_closed() const {
        EXPECT_TRUE(w.rig.finished());
        EXPECT_EQ(program.pc.dos().open_count(), 0) << "the viewer leaves its file open";
    }
};

const std::string BLANK_ROW(78, ' ');

std::string padded(std::string text) {
    text.resize(78, ' ');
    return text;
}

TEST(Viewer, ShowsTheRowsAndHighlightsTheFirstReference) {
    Viewer v;
    const std::string x78(78, 'x');
    v.open({{"    ABCDEFG5 then text", "plain", x78}});
    EXPECT_EQ(v.shown(1), padded("    ABCDEFG  then text"));
    EXPECT_EQ(v.shown(2), padded("plain"));
    EXPECT_EQ(v.shown(3), std::string(77, 'x') + " ");  // the 78th character is not shown
    for (int r = 4; r <= 12; ++r) EXPECT_EQ(v.shown(r), BLANK_ROW) << r;
    EXPECT_EQ(v.highlight(1, 1, 13), "....#######..");
    EXPECT_EQ(v.w.row(13), bottom_line(true, ""));  // one page: no paging hint
    v.press({"Esc"});
    v.expect_closed();
}

// References ONE (to page 2), ZERO (to page 0, leading nowhere) and TWO (to page 3):
// the highlight follows Up and Down, and only ever stands on one reference.
TEST(Viewer, UpAndDownMoveTheHighlight) {
    struct Case {
        std::vector<std::string> keys;
        std::string marks;  // columns 1 to 14 of the row
    } const cases[] = {
        {{}, "###..........."},
        {{"Up"}, "###..........."},
        {{"Down"}, ".............."},  // ZERO leads nowhere and shows no highlight
        {{"Down", "Down"}, "...........###"},
        {{"Down", "Down", "Down"}, "...........###"},
        {{"Down", "Down", "Up"}, ".............."},
        {{"Down", "Down", "Up", "Up"}, "###..........."},
        {{"Left", "Right", "a"}, "###..........."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        Viewer fresh;
        fresh.open({{"ONE2 ZERO0 TWO3"}, {"page 2"}, {"page 3"}});
        fresh.press(c.keys);
        EXPECT_EQ(fresh.shown(1).substr(0, 15), "ONE  ZERO  TWO ");
        EXPECT_EQ(fresh.highlight(1, 1, 14), c.marks);
        EXPECT_FALSE(fresh.w.rig.finished());
    }
}

TEST(Viewer, EnterFollowsTheCurrentReference) {
    struct Case {
        std::vector<std::string> keys;
        const char* page;  // first row shown after Enter, or nothing when the viewer closed
    } const cases[] = {
        {{"Enter"}, "page 2"},
        {{"Down", "Down", "Enter"}, "page 3"},
        {{"Down", "Enter"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        Viewer fresh;
        fresh.open({{"ONE2 ZERO0 TWO3"}, {"page 2"}, {"page 3"}});
        fresh.press(c.keys);
        if (c.page) {
            EXPECT_EQ(fresh.shown(1).substr(0, 6), c.page);
            EXPECT_FALSE(fresh.w.rig.finished());
        } else {
            fresh.expect_closed();
        }
    }
}

TEST(Viewer, APageWithoutReferencesClosesOnEnter) {
    Viewer v;
    v.open({{"nothing to follow here"}, {"page 2"}});
    v.press({"Up", "Down"});
    EXPECT_EQ(v.highlight(1, 1, 78), std::string(78, '.'));
    EXPECT_EQ(v.w.row(13), bottom_line(false, " Next "));
    v.press({"Enter"});
    v.expect_closed();
}

// Page turning on a file of five pages, and the hint each page shows: one hint never
// leaves pieces of another beside it.
TEST(Viewer, PgUpAndPgDnTurnPagesWithinTheFile) {
    struct Case {
        std::vector<std::string> keys;
        int page;
        std::string hint;
    } const cases[] = {
        {{}, 1, " Next "},
        {{"PgUp"}, 1, " Next "},
        {{"PgDn"}, 2, " Back/Next "},
        {{"PgDn", "PgDn"}, 3, " Back/Next "},
        {{"PgDn", "PgDn", "PgUp"}, 2, " Back/Next "},
        {{"PgDn", "PgDn", "PgDn"}, 4, " Back/Next "},
        {{"PgDn", "PgDn", "PgDn", "PgDn"}, 5, " Back "},
        {{"PgDn", "PgDn", "PgDn", "PgDn", "PgDn"}, 5, " Back "},
        {{"PgDn", "PgUp"}, 1, " Next "},
        {{"PgDn", "PgDn", "PgDn", "PgDn", "PgUp"}, 4, " Back/Next "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        Viewer fresh;
        fresh.open(numbered_pages(5));
        fresh.press(c.keys);
        EXPECT_EQ(fresh.shown(1).substr(0, 7), "page " + std::to_string(c.page) + " ");
        EXPECT_EQ(fresh.w.row(13), bottom_line(false, c.hint));
        EXPECT_FALSE(fresh.w.rig.finished());
    }
}

// A file of one page, however it ends: a whole page, a page and the Ctrl-Z that DOS
// editors leave at the end, a few short lines.
TEST(Viewer, AFileOfOnePageHasNoPagingHintAndDoesNotTurn) {
    const std::string whole = help_file(numbered_pages(1));
    const std::pair<const char*, std::string> files[] = {
        {"whole page", whole},
        {"Ctrl-Z after it", whole + "\x1A"},
        {"short lines", "page 1\r\nsecond\r\nthird"},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        Viewer v;
        v.w.rig.write_file("c/dravimol/test.hlp", file);
        v.start();
        v.press({"PgDn", "PgUp", "PgDn"});
        EXPECT_EQ(v.shown(1).substr(0, 7), "page 1 ");
        EXPECT_EQ(v.w.row(13), bottom_line(false, ""));
        v.press({"Esc"});
        v.expect_closed();
    }
}

// Once a page with a reference has put the arrow pair and the Enter hint on the
// bottom line, they stay there on pages without one.
TEST(Viewer, TheReferenceHintStaysOnceShown) {
    Viewer v;
    v.open({{"page 1"}, {"page 2 GO1"}, {"page 3"}});
    EXPECT_EQ(v.w.row(13), bottom_line(false, " Next "));
    v.press({"PgDn"});
    EXPECT_EQ(v.w.row(13), bottom_line(true, " Back/Next "));
    v.press({"PgDn"});
    EXPECT_EQ(v.w.row(13), bottom_line(true, " Back "));
}

TEST(Viewer, AReferencePastTheEndShowsABlankLastPage) {
    Viewer v;
    v.open({{"GO9"}, {"page 2"}});
    v.press({"Enter"});
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(v.shown(r), BLANK_ROW) << r;
    EXPECT_EQ(v.w.row(13), bottom_line(true, " Back "));
    v.press({"PgDn", "PgUp"});  // page 8: no further than the end either
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(v.shown(r), BLANK_ROW) << r;
    v.press({"Esc"});
    v.expect_closed();
}

TEST(Viewer, AMissingFileShowsBlankRowsAndClosesOnEitherKey) {
    for (const char* key : {"Esc", "Enter"}) {
        SCOPED_TRACE(key);
        Viewer fresh;
        fresh.start();
        for (int r = 1; r <= 12; ++r) EXPECT_EQ(fresh.shown(r), BLANK_ROW) << r;
        EXPECT_EQ(fresh.w.row(13), bottom_line(false, ""));
        fresh.press({"PgDn", "Down", key});
        fresh.expect_closed();
    }
}

// The delivered help, as F1 opens it: the contents page leads to the subjects, and a
// subject leads back to the contents.
TEST(DeliveredHelp, ContentsLeadToASubjectAndBack) {
    rig::Rig rig{rig::Drive::distribution};
    Program& program = rig.program;
    config::build_file_set(program);
    program.config.language_id = dictionary::LANG_ENGSPA;
    program.screen.text_attr = TEXT_ATTR;
    program.screen.bar_attr = BAR_ATTR;
    program.popup.win_row = 0;
    rig.start([&] {
        popup::clear_window(program);
        popup::draw_help_frame(program);
        popup::help_viewer(program, 1, program.config.files.hlp_path);
    });
    auto find_on = [&](int row, const std::string& text) { return static_cast<int>(rig.row(row).find(text)) - 2; };
    auto marked = [&](int row, int col, int width) {
        std::string marks;
        for (int c = col; c < col + width; ++c) marks += rig.attr_at(row, c) == BAR_ATTR ? '#' : '.';
        return marks;
    };

    ASSERT_NE(rig.row(1).find("Help - contents"), std::string::npos) << rig.screen();
    const int hotkeys = find_on(5, "HOTKEYS ");
    const int dialog = find_on(6, "DIALOG ");
    ASSERT_GT(hotkeys, 0);
    ASSERT_GT(dialog, 0);
    EXPECT_EQ(marked(5, hotkeys - 1, 9), ".#######.");
    EXPECT_EQ(rig.row_text(13, 12, 2), "↑↓");

    rig.press("Down");
    EXPECT_EQ(marked(5, hotkeys - 1, 9), ".........");
    EXPECT_EQ(marked(6, dialog - 1, 8), ".######.");

    rig.press("Enter");
    EXPECT_EQ(rig.row(1).find("│The translation window"), 0u) << rig.screen();
    EXPECT_NE(rig.row(1).find("CONTENTS"), std::string::npos);

    rig.press("Enter");
    EXPECT_NE(rig.row(1).find("Help - contents"), std::string::npos);
    rig.press("Esc");
    EXPECT_TRUE(rig.finished());
    EXPECT_EQ(program.pc.dos().open_count(), 0);
}

}  // namespace
