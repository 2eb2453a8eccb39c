// The list lines, the prompt row's notices and the viewers opened over the window.
#include "popup/list_screen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config/config_state.h"
#include "config/message_file.h"
#include "popup/dialog_messages.h"
#include "popup/help_viewer.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

// Labels sit in columns 1 and 2, so the line text starts after them at TEXT_COL.
constexpr std::int16_t LABEL_COL = 1;
constexpr std::int16_t LINE_LAST_COL = 78;
// A prompt-row text is cut to this length before it is centred, so that it stays within the frame.
constexpr std::size_t ROW_TEXT_MAX = 78;  // columns 1 to 78, inside the frame

constexpr const char* LINE_LABELS[LIST_LINES] = {"1-", "2-", "3-", "4-", "5-"};

std::int16_t list_row(int line) { return static_cast<std::int16_t>(FIRST_LIST_ROW + line); }

// Notice::choose, and any value the switch does not return for, gives the plain choose prompt.
std::int16_t notice_message(Notice notice) {
    switch (notice) {
        case Notice::bad_key: return MSG_BAD_KEY;
        case Notice::busy: return MSG_STORE_BUSY;
        case Notice::not_found: return MSG_NOT_FOUND;
        case Notice::list_full: return MSG_LIST_FULL;
        case Notice::choose: break;
    }
    return MSG_CHOOSE;
}

}  // namespace

void show_notice(Program& p, Notice notice) {
    clear_prompt_row(p);
    window_message(p, notice_message(notice), PROMPT_ROW, CENTRE_COL);
}

void show_base_form(Program& p, const char* word, const char* base) {
    config::MessageText arrow = config::message_text(p, MSG_BASE_FORM);
    // An empty arrow message falls back to the plain prompt rather than showing the two words run
    // together.
    if (arrow[0] == '\0') return show_notice(p, Notice::choose);
    std::string line = std::string(word) + arrow.data() + base;
    // The half width is taken from the cut length: a 30-character line gives a half of 15 and
    // starts 15 columns left of CENTRE_COL.
    line.resize(std::min(line.size(), ROW_TEXT_MAX));
    // Centred on the column as a message is, or from it when it does not fit to its left.
    auto half = static_cast<std::int16_t>(line.size() / 2);
    clear_prompt_row(p);
    window_text(p, line.c_str(), PROMPT_ROW,
                CENTRE_COL > half ? static_cast<std::int16_t>(CENTRE_COL - half) : CENTRE_COL);
}

// Only busy and list_full replace the notice; done leaves keep, so an earlier notice such as
// bad_key still shows.
Notice notice_after(StoreReply reply, Notice keep) {
    switch (reply) {
        case StoreReply::busy: return Notice::busy;
        case StoreReply::list_full: return Notice::list_full;
        case StoreReply::done: break;
    }
    return keep;
}

void show_reply_and_wait(Program& p, StoreReply reply) {
    if (reply == StoreReply::done) return;
    show_notice(p, notice_after(reply, Notice::choose));
    // Any key ends the wait, and the key itself is dropped.
    screen::read_key(p);
    clear_prompt_row(p);
}

void show_line_labels(Program& p) {
    for (int line = 0; line < LIST_LINES; ++line) window_text(p, LINE_LABELS[line], list_row(line), LABEL_COL);
}

void empty_line_texts(Program& p) {
    for (LineText& text : popup_of(p).line_texts) text.fill(0);
}

void show_line(Program& p, int line, const char* text) {
    LineText& kept = popup_of(p).line_texts[static_cast<std::size_t>(line)];
    kept.fill(0);
    // The zero fill plus copying at most size − 1 characters keeps a terminator; a longer text is
    // cut to 76 characters.
    std::strncpy(kept.data(), text, kept.size() - 1);
    window_text(p, kept.data(), list_row(line), TEXT_COL);
}

dictionary::Text line_text(const Program& p, int line) {
    dictionary::Text text{};
    // The result's last byte is never copied into, so it stays zero from the initialiser.
    std::memcpy(text.data(), popup_of(p).line_texts[static_cast<std::size_t>(line)].data(), text.size() - 1);
    return text;
}

void paint_line(Program& p, int line, std::int16_t attr) {
    window_attr(p, attr, list_row(line), TEXT_COL, list_row(line), LINE_LAST_COL);
}

void move_highlight(Program& p, int from, int to) {
    // The old line is repainted first, so when from equals to the line ends up highlighted.
    paint_line(p, from, screen::screen_of(p).text_attr);
    paint_line(p, to, screen::screen_of(p).bar_attr);
}

bool is_viewer_key(KeyCode key) { return key == KEY_F1 || key == KEY_F2; }

void show_viewer(Program& p, KeyCode key) {
    bool help = key == KEY_F1;
    clear_window(p);
    if (help) draw_help_frame(p);
    else draw_grammar_frame(p);
    // Both viewers open at page 1; F1 reads the help file path and F2 the grammar file path.
    help_viewer(p, 1, help ? config::config_of(p).files.hlp_path : config::config_of(p).files.grammar_path);
    // The viewer has drawn over the window's inside, so the window is cleared and the main window
    // drawn afresh.
    clear_window(p);
    draw_main_window(p);
}

}  // namespace popup
