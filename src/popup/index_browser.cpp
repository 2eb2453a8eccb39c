// The index browser. The list is read under a shared hold of the lock at every
// display, with the record count taken again there, so it never reaches the end
// record, whatever this or another program has added or deleted meanwhile. No hold
// lasts while a key is awaited.
#include "popup/index_browser.h"

#include <array>
#include <cstring>

#include "config/config_state.h"
#include "dictionary/base_form_search.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

using dictionary::Lookup;
using dictionary::WORD_SIZE;

constexpr std::int32_t PAGE_MOVE = 5;

struct Browser {
    char* word = nullptr;
    Text auto_word{};        // the word as given, in automatic mode
    Text inflected{};        // the word as given, when the list stands on its base form
    bool automatic = false;  // an automatic dialog: auto_mode and auto_request
    bool placed = false;     // count, pos and found come from a search
    std::int32_t count = 0;  // records in the index, end record included
    std::int32_t pos = 0;    // the base position
    std::int16_t found = 0;  // the record at pos is the word
    int line = 0;            // the highlighted line
    bool first_display = true;
    bool lines_read = false;  // the list on screen was read from the index
    Notice notice = Notice::choose;
    std::array<std::int32_t, LIST_LINES> records{};  // record shown on each line, -1 for none
};

void set_word(Browser& s, const char* text) {
    std::memset(s.word, 0, WORD_SIZE);
    std::strncpy(s.word, text, WORD_SIZE - 1);
}

// Record shown on list line (0 to 4): a word that is not a headword falls between
// lines 1 and 2.
std::int32_t line_record(const Browser& s, int line) { return s.pos + line - (s.found ? 0 : 1); }

void search(Program& p, Browser& s, const char* text) {
    s.count = dictionary::record_count(p);
    s.pos = dictionary::find_word(p, s.count, text, s.found);
    s.placed = true;
}

// Positions the list on text; false when the dictionary was busy.
bool position_on(Program& p, Browser& s, const char* text) {
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return false;
    search(p, s, text);
    return true;
}

// A word that is no headword: the list stands on the headword it is a form of, when
// the base forms know one.
void place_on_base_form(Program& p, Browser& s) {
    Text base{};
    if (!dictionary::find_base_form(p, s.word, base)) return;
    std::strncpy(s.inflected.data(), s.word, WORD_SIZE - 1);
    set_word(s, base.data());
    if (!position_on(p, s, s.word)) s.notice = Notice::busy;
}

// Reads and shows the list lines; false when the dictionary was busy.
bool show_lines(Program& p, Browser& s) {
    s.records.fill(-1);
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return false;
    if (!s.placed) search(p, s, s.word);
    s.count = dictionary::record_count(p);
    for (int line = 0; line < LIST_LINES && s.pos + line + 1 < s.count; ++line) {
        std::int32_t record = line_record(s, line);
        char text[WORD_SIZE] = {};
        if (record >= 0) dictionary::read_word(p, record, text);
        show_line(p, line, text);
        if (record >= 0) s.records[static_cast<std::size_t>(line)] = record;
    }
    return true;
}

void show_hints(Program& p, const Browser& s) {
    if (s.automatic) {
        screen::flush_keys(p);
        window_message(p, MSG_CHOOSE_HINT, UPPER_HINT_ROW, HINT_COL);
        window_message(p, MSG_SKIP_HINT, LOWER_HINT_ROW, HINT_COL);
        window_message(p, MSG_ADD_HINT, UPPER_HINT_ROW, SECOND_HINT_COL);
        return;
    }
    if (config::config_of(p).text_mode) window_message(p, MSG_DICT_MODE_HINT, UPPER_HINT_ROW, THIRD_HINT_COL);
    else if (s.found) window_message(p, MSG_EDIT_HINT, UPPER_HINT_ROW, THIRD_HINT_COL);
    window_message(p, MSG_CHOOSE_HINT, UPPER_HINT_ROW, HINT_COL);
    window_message(p, MSG_QUIT_HINT, LOWER_HINT_ROW, HINT_COL);
}

void show_word(Program& p, const Browser& s) {
    if (config::config_of(p).auto_mode) return;
    clear_input_row(p);
    window_text(p, s.word, WORD_ROW, TEXT_COL);
}

void display(Program& p, Browser& s) {
    screen::hide_cursor(p);
    if (!config::config_of(p).auto_mode) window_caption(p, MSG_HEADWORDS_CAPTION);
    show_word(p, s);
    show_line_labels(p);
    window_message(p, MSG_VIEWERS_HINT, LOWER_HINT_ROW, SECOND_HINT_COL);
    show_hints(p, s);
    empty_line_texts(p);
    s.lines_read = show_lines(p, s);
    if (!s.lines_read) s.notice = Notice::busy;
    window_message(p, MSG_PAGES_HINT, LOWER_HINT_ROW, PAGING_HINT_COL);
    paint_line(p, s.line, screen::screen_of(p).bar_attr);
    bool word_kept = !s.lines_read || (s.first_display && !s.found);
    if (s.notice == Notice::choose && s.first_display && !s.found && !s.automatic) {
        s.notice = Notice::not_found;
        window_message(p, MSG_ADD_HINT, UPPER_HINT_ROW, SECOND_HINT_COL);
    }
    if (s.notice == Notice::choose && s.first_display && s.inflected[0] != '\0')
        show_base_form(p, s.inflected.data(), s.word);
    else show_notice(p, s.notice);
    s.notice = Notice::choose;
    if (word_kept) return;
    set_word(s, popup_of(p).line_texts[static_cast<std::size_t>(s.line)].data());
    show_word(p, s);
}

// F3: adds the word given (automatic mode) or shown on the word line, unless it is a
// headword already or empty.
void add_shown_word(Program& p, Browser& s) {
    char text[WORD_SIZE] = {};
    std::strncpy(text, config::config_of(p).auto_mode ? s.auto_word.data() : s.word, WORD_SIZE - 1);
    text[dictionary::trimmed_length(text)] = 0;
    if (text[0] == 0) return;
    if (!position_on(p, s, text)) {
        s.notice = Notice::busy;
        return;
    }
    if (!s.found) s.notice = notice_after(popup::add_word(p, text, nullptr), s.notice);
}

// F4 in dictionary mode: corrects the highlighted headword, found again first.
void correct_headword(Program& p, Browser& s) {
    const char* text = popup_of(p).line_texts[static_cast<std::size_t>(s.line)].data();
    if (text[0] == 0) return;  // a line without a headword
    WordRef word;
    Lookup lookup = dictionary::find_word_ref(p, text, word);
    if (lookup == Lookup::busy) s.notice = Notice::busy;
    if (lookup != Lookup::found) return;
    s.pos = word.pos;
    s.found = 1;
    s.notice = notice_after(popup::edit_word(p, static_cast<std::int16_t>(FIRST_LIST_ROW + s.line), word), s.notice);
}

// F5 in dictionary mode: deletes the headword on the highlighted line.
void delete_headword(Program& p, Browser& s) {
    std::int32_t record = s.records[static_cast<std::size_t>(s.line)];
    if (record < 0) return;
    WordRef word;
    {
        dictionary::StoreLock lock(p, dictionary::LockKind::shared);
        if (!lock.held()) {
            s.notice = Notice::busy;
            return;
        }
        word = dictionary::word_at(p, record);
    }
    if (popup::delete_word(p, word) == StoreReply::busy) s.notice = Notice::busy;
}

void move(Program& p, Browser& s, KeyCode key) {
    int from = s.line;
    if (key == KEY_UP) {
        if (s.line > 0) --s.line;
        else if (s.pos >= 1) --s.pos;
    } else if (key == KEY_DOWN) {
        if (s.line < LIST_LINES - 1) ++s.line;
        else if (s.pos < s.count - 1) ++s.pos;
    } else if (key == KEY_PGUP) {
        if (s.pos >= PAGE_MOVE) s.pos -= PAGE_MOVE;
    } else if (s.pos < s.count - PAGE_MOVE) {
        s.pos += PAGE_MOVE;
    }
    move_highlight(p, from, s.line);
}

bool is_move(KeyCode key) { return key == KEY_UP || key == KEY_DOWN || key == KEY_PGUP || key == KEY_PGDN; }

// Acts on a key that does not end the browser.
void act_on(Program& p, Browser& s, KeyCode key) {
    if (is_viewer_key(key)) show_viewer(p, key);
    else if (key == KEY_F3) add_shown_word(p, s);
    else if (key == KEY_F4 && config::config_of(p).dict_mode && s.found) correct_headword(p, s);
    else if (key == KEY_F5 && config::config_of(p).dict_mode) delete_headword(p, s);
    else if (is_move(key)) move(p, s, key);
    else if (key != KEY_SPACE && key != KEY_F4 && key != KEY_F5) s.notice = Notice::bad_key;
}

}  // namespace

Text browse_index(Program& p, char* word) {
    Browser s;
    s.word = word;
    s.automatic = config::config_of(p).auto_mode && popup_of(p).auto_request;
    empty_line_texts(p);
    if (config::config_of(p).auto_mode) {
        std::strncpy(s.auto_word.data(), word, WORD_SIZE - 1);
        clear_input_row(p);
        window_text(p, s.auto_word.data(), WORD_ROW, TEXT_COL);
    }
    if (!position_on(p, s, word)) s.notice = Notice::busy;
    else if (!s.found) place_on_base_form(p, s);
    for (;;) {
        display(p, s);
        KeyCode key = screen::read_key(p);
        if (key == KEY_ESC) return Text{};
        if (key == KEY_ENTER) return line_text(p, s.line);
        if (int line = digit_line(key); line >= 0) return line_text(p, line);
        if (key == KEY_SPACE && config::config_of(p).auto_mode) return Text{};
        if (key == KEY_F4 && config::config_of(p).text_mode) {
            config::config_of(p).text_mode = 0;
            config::config_of(p).dict_mode = 1;
            return Text{};
        }
        act_on(p, s, key);
        if (s.lines_read) set_word(s, popup_of(p).line_texts[static_cast<std::size_t>(s.line)].data());
        clear_list_rows(p);
        clear_hint_rows(p);
        s.first_display = false;
    }
}

}  // namespace popup
