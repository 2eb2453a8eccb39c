// The translation picker: a headword's translations five at a time, one of which the
// person chooses; more translations added and one deleted from here.
//
// Every display finds the word again and reads its list from the start under one
// shared hold of the lock, so a list another program changed meanwhile is shown as it
// now stands and no page start noted earlier can point into the middle of an entry.
// Pages are counted rather than noted, so a list of any length can be paged through.
#include <cstring>

#include "config/config_state.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

using dictionary::ListPage;
using dictionary::PAGE_LINES;

constexpr char PAGING_HINT_BLANKS[] = "              ";  // 14 blanks from column 25
constexpr std::int16_t PAGING_HINT_BLANKS_COL = 25;

struct Picker {
    WordRef word;
    const char* text = "";
    int line = 0;  // the highlighted line
    int page = 1;  // from 1
    bool first_display = true;
    Notice notice = Notice::choose;
    ListPage shown;  // the page on screen; no entries when it could not be read
};

enum class PageRead { read, busy, gone };

// The page asked for (or the last page, when the list is shorter now) of the word's
// list as it stands, with the word's place and record brought up to date.
PageRead read_page(Program& p, Picker& s) {
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return PageRead::busy;
    if (dictionary::relocate(p, s.word) != dictionary::Lookup::found) return PageRead::gone;
    s.word = dictionary::word_at(p, s.word.pos);
    ListPage page =
        dictionary::read_list_page(p, static_cast<std::int32_t>(dictionary::read_offset(s.word.record.list_offset)));
    int number = 1;
    for (; number < s.page && page.has_next; ++number) page = dictionary::read_list_page(p, page.start[PAGE_LINES]);
    s.page = number;
    s.shown = page;
    return PageRead::read;
}

void show_frame_texts(Program& p, const Picker& s) {
    screen::hide_cursor(p);
    window_caption(p, MSG_TRANSLATIONS_CAPTION);
    window_text(p, s.text, WORD_ROW, TEXT_COL);
    window_message(p, MSG_DELETE_HINT, UPPER_HINT_ROW, THIRD_HINT_COL);
    window_message(p, MSG_ADD_HINT, UPPER_HINT_ROW, SECOND_HINT_COL);
    show_line_labels(p);
}

void show_paging_hint(Program& p, const Picker& s) {
    if (!s.shown.has_next && s.page == 1) return;
    std::int16_t hint = s.shown.has_next ? (s.page == 1 ? MSG_NEXT_PAGE_HINT : MSG_PAGES_HINT) : MSG_PREVIOUS_PAGE_HINT;
    window_message(p, hint, LOWER_HINT_ROW, PAGING_HINT_COL);
}

PageRead show_page(Program& p, Picker& s) {
    empty_line_texts(p);
    show_frame_texts(p, s);
    s.shown = ListPage{};
    PageRead read = read_page(p, s);
    switch (read) {
        case PageRead::busy: s.notice = Notice::busy; break;
        case PageRead::gone: s.page = 1; break;
        case PageRead::read: break;
    }
    for (int line = 0; line < s.shown.count; ++line)
        show_line(p, line, s.shown.text[static_cast<std::size_t>(line)].data());
    show_paging_hint(p, s);
    paint_line(p, s.line, screen::screen_of(p).bar_attr);
    show_notice(p, s.notice);
    s.notice = Notice::choose;
    return read;
}

// Deletes the highlighted translation once the person confirms it with F10. A line
// that shows no translation has no entry to delete.
void delete_highlighted(Program& p, Picker& s) {
    if (s.line >= s.shown.count) return;
    int entry = (s.page - 1) * PAGE_LINES + s.line + 1;
    Text text = line_text(p, s.line);
    clear_prompt_row(p);
    s.page = 1;
    window_message(p, MSG_CONFIRM, PROMPT_ROW, CENTRE_COL);
    KeyCode key = screen::read_key(p);
    clear_prompt_row(p);
    if (key != KEY_F10) return;
    if (dictionary::delete_translation(p, s.word, entry, text.data()) == dictionary::ChangeResult::busy)
        s.notice = Notice::busy;
}

void add_translations(Program& p, Picker& s) {
    s.page = 1;
    s.notice = notice_after(popup::add_word(p, s.text, &s.word), s.notice);
    window_message(p, MSG_VIEWERS_HINT, LOWER_HINT_ROW, SECOND_HINT_COL);
    window_message(p, MSG_CHOOSE_HINT, UPPER_HINT_ROW, HINT_COL);
    window_message(p, MSG_QUIT_HINT, LOWER_HINT_ROW, HINT_COL);
}

void move_line(Program& p, Picker& s, int to) {
    move_highlight(p, s.line, to);
    s.line = to;
}

// Acts on a key that does not end the picker.
void act_on(Program& p, Picker& s, KeyCode key) {
    if (is_viewer_key(key)) {
        show_viewer(p, key);  // the next display puts the picker's texts back
    } else if (key == KEY_F3) {
        add_translations(p, s);
    } else if (key == KEY_F4) {
        delete_highlighted(p, s);
    } else if (key == KEY_UP) {
        if (s.line > 0) move_line(p, s, s.line - 1);
    } else if (key == KEY_DOWN) {
        if (s.line < LIST_LINES - 1) move_line(p, s, s.line + 1);
    } else if (key == KEY_PGUP) {
        if (s.page > 1) --s.page;
    } else if (key == KEY_PGDN) {
        if (s.shown.has_next) ++s.page;
    } else {
        s.notice = Notice::bad_key;
    }
}

// In text mode a word with at most one translation is answered without a key.
bool answers_itself(const Program& p, const Picker& s, PageRead read) {
    return config::config_of(p).text_mode != 0 && s.first_display && read == PageRead::read &&
           popup_of(p).line_texts[1][0] == 0;
}

}  // namespace

Text pick_translation(Program& p, const WordRef& word, const char* text) {
    Picker s;
    s.word = word;
    s.text = text;
    for (;;) {
        PageRead read = show_page(p, s);
        if (answers_itself(p, s, read)) return line_text(p, 0);
        s.first_display = false;
        KeyCode key = screen::read_key(p);
        if (key == KEY_ESC) return Text{};
        if (key == KEY_ENTER) return line_text(p, s.line);
        if (int line = digit_line(key); line >= 0) return line_text(p, line);
        if (key == KEY_F10) {
            Text exit_text{};
            std::memcpy(exit_text.data(), PICK_EXIT_TEXT, sizeof PICK_EXIT_TEXT);
            return exit_text;
        }
        act_on(p, s, key);
        clear_list_rows(p);
        window_text(p, PAGING_HINT_BLANKS, LOWER_HINT_ROW, PAGING_HINT_BLANKS_COL);
    }
}

}  // namespace popup
