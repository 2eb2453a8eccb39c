// Arbitrary bytes as a help or grammar file, read through the emulated PC's DOS files
// by the viewer's own page reading and shown in the window.
#include "help_file_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "dos_file.h"
#include "drive_root.h"
#include "marked_screen.h"
#include "pc/pc.h"
#include "popup/help_page.h"
#include "popup/help_viewer.h"
#include "program/program.h"

namespace help_file_fuzz {
namespace {

using fuzz_support::MARK_ATTR;
using fuzz_support::MARK_CHAR;
using fuzz_support::mark_screen;
using popup::HelpPage;

// The DOS path the fuzzed bytes are written to and the viewer opens.
constexpr const char* HELP_PATH = "c:\\fz.hlp";
constexpr int ARROWS_ROW = 13;  // the bottom frame line: the arrow pair at columns 12 and 13
constexpr int ARROWS_COL = 12;

// The page number lets a crash log show which page failed.
[[noreturn]] void fail(const char* what, int page) {
    std::fprintf(stderr, "help file fuzz: %s (page %d)\n", what, page);
    std::abort();
}

// Compares every field the viewer fills for a page: rows, references, count and reference_seen.
bool same_page(const HelpPage& a, const HelpPage& b) {
    return a.rows == b.rows && a.references == b.references && a.count == b.count &&
           a.reference_seen == b.reference_seen;
}

// References are indexed 1 to count; a count outside 0 to MAX_REFERENCES fails before any
// indexing, and each reference must lie on rows 1 to HELP_PAGE_ROWS and columns 1 to
// HELP_ROW_WIDTH, ends included.
bool references_inside_page(const HelpPage& page) {
    if (page.count < 0 || page.count > popup::MAX_REFERENCES) return false;
    for (int n = 1; n <= page.count; ++n) {
        const popup::HelpReference& r = page.references[static_cast<std::size_t>(n)];
        auto on_row = [](int column) { return column >= 1 && column <= popup::HELP_ROW_WIDTH; };
        if (r.row < 1 || r.row > popup::HELP_PAGE_ROWS || !on_row(r.first_column) || !on_row(r.last_column))
            return false;
    }
    return true;
}

// A blank row is HELP_ROW_WIDTH spaces with a zero after them; every row must match it, with no
// references seen.
bool blank_page(const HelpPage& page) {
    popup::HelpRow blank;
    blank.fill(' ');
    blank[popup::HELP_ROW_WIDTH] = '\0';
    return page.count == 0 && !page.reference_seen &&
           std::all_of(page.rows.begin(), page.rows.end(), [&](const popup::HelpRow& row) { return row == blank; });
}

// The viewer on one open file, in a window at the top left of a marked screen.
class ViewerRun {
public:
    ViewerRun(pc::Pc& machine, std::string_view file)
        : machine_(machine), file_(file), program_(std::make_unique<Program>(machine)) {
        mark_screen(machine);
        // The window at 0,0 puts page row r at screen row r + 1 and column c at c + 1, as
        // check_screen expects.
        program_->popup.win_row = 0;
        program_->popup.win_col = 0;
        // Open failure aborts, so later steps always have a handle.
        program_->popup.help.help_file = machine.dos().open(HELP_PATH, pc::OpenMode::read, true);
        if (program_->popup.help.help_file == pc::INVALID_HANDLE) fail("the help file does not open", 0);
    }

    // Pages from page 1 on, as PgDn and Enter on a reference reach them.
    void show_reachable_pages() {
        // Breadth-first over the pages; seen_ keeps each page to one showing, so reference loops
        // end.
        std::deque<std::uint16_t> waiting{1};
        worth_showing(1);  // page 1 counts as shown from here on
        while (!waiting.empty()) {
            const std::uint16_t page = waiting.front();
            waiting.pop_front();
            const bool at_end = show(page);
            std::vector<std::uint16_t> next = targets();
            // Pages after the last have no PgDn; references are followed either way.
            if (!at_end) next.push_back(static_cast<std::uint16_t>(page + 1));
            for (std::uint16_t to : next)
                if (worth_showing(to)) waiting.push_back(to);
        }
    }

    void close() {
        machine_.dos().close(program_->popup.help.help_file);
        // Once the one handle this run opened is closed, any handle still open was left by the
        // viewer.
        if (machine_.dos().open_count() != 0) fail("the help file stays open", 0);
    }

private:
    bool show(std::uint16_t page) {
        bool at_end = false;
        popup::show_help_page(*program_, page, at_end);
        const HelpPage& shown = program_->popup.help.page;
        // An offset past the file is clamped to its end, so read_help_page gets an empty view.
        const std::size_t offset = static_cast<std::size_t>(popup::help_page_offset(page));
        if (!same_page(shown, popup::read_help_page(file_.substr(std::min(offset, file_.size())))))
            fail("the page differs from read_help_page over the file", page);
        if (!references_inside_page(shown)) fail("a reference lies outside the page", page);
        // A page whose offset is at or past the file's end must come out blank and marked last.
        if (past_end(page) && (!at_end || !blank_page(shown))) fail("a page past the end is not blank and last", page);
        // Sticky: once any page had a reference, every later screen must still show the arrows.
        arrows_shown_ = arrows_shown_ || shown.reference_seen;
        check_screen(page, shown);
        return at_end;
    }

    bool past_end(std::uint16_t page) const {
        return static_cast<std::size_t>(popup::help_page_offset(page)) >= file_.size();
    }

    // A page not shown yet; of the pages past the end of the file, which all read
    // nothing, one stands for all.
    bool worth_showing(std::uint16_t page) {
        // Page 0 is never shown, e.g. for a reference with target 0; the insert comes first, so a
        // repeat past-end page is recorded yet skipped.
        if (page == 0 || !seen_.insert(page).second) return false;
        if (!past_end(page)) return true;
        if (past_end_shown_) return false;
        past_end_shown_ = true;
        return true;
    }

    // Targets of references 1 to count on the last shown page; they may repeat or lie past the
    // end.
    std::vector<std::uint16_t> targets() const {
        const HelpPage& shown = program_->popup.help.page;
        std::vector<std::uint16_t> to;
        for (int n = 1; n <= shown.count; ++n) to.push_back(shown.references[static_cast<std::size_t>(n)].target);
        return to;
    }

    // Rows 1 to 12 show the page's rows up to a zero, in text_attr; the arrow pair stays
    // once a page had a reference; no other cell changes.
    void check_screen(std::uint16_t page, const HelpPage& shown) const {
        auto cells = machine_.video_page();
        for (int row = 0; row < pc::SCREEN_ROWS; ++row) {
            bool row_ended = false;
            for (int col = 0; col < pc::SCREEN_COLUMNS; ++col) {
                std::uint8_t ch = MARK_CHAR;
                std::uint8_t attr = MARK_ATTR;
                if (row >= 1 && row <= popup::HELP_PAGE_ROWS && col >= 1 && col <= popup::HELP_ROW_WIDTH) {
                    const char c = shown.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
                    // The first zero ends the row: it and every cell after it must be spaces.
                    row_ended = row_ended || c == '\0';
                    ch = row_ended ? ' ' : static_cast<std::uint8_t>(c);
                    attr = static_cast<std::uint8_t>(program_->screen.text_attr);
                } else if (arrows_shown_ && row == ARROWS_ROW && (col == ARROWS_COL || col == ARROWS_COL + 1)) {
                    // The first arrow column holds 18h, the next 19h.
                    ch = col == ARROWS_COL ? 0x18 : 0x19;
                    attr = static_cast<std::uint8_t>(program_->screen.text_attr);
                }
                // Two bytes per cell, character then attribute, rows of SCREEN_COLUMNS cells.
                const std::size_t at = static_cast<std::size_t>(row * pc::SCREEN_COLUMNS + col) * 2;
                if (cells[at] != ch || cells[at + 1] != attr) fail("the screen differs from the page", page);
            }
        }
    }

    pc::Pc& machine_;
    std::string_view file_;
    std::unique_ptr<Program> program_;
    std::set<std::uint16_t> seen_;
    bool past_end_shown_ = false;
    bool arrows_shown_ = false;
};

}  // namespace

int run_help_file(const std::uint8_t* data, std::size_t size) {
    // One drive root and machine per process, reused by every input; write_dos_file recreates the
    // file each time.
    static fuzz_support::DriveRoot root("dravimol-help-fuzz");
    static pc::Pc machine(root.path());
    fuzz_support::write_dos_file(machine, HELP_PATH, data, size);
    // The same bytes as the file, so show can compare the viewer's page with read_help_page over
    // them.
    ViewerRun run(machine, std::string_view(reinterpret_cast<const char*>(data), size));
    run.show_reachable_pages();
    run.close();
    return 0;
}

}  // namespace help_file_fuzz
