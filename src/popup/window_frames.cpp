// The frames and fixed texts of the pop-up window: the ordinary and the automatic
// main window, and the single frame of the help and grammar viewers.
#include <span>

#include "popup/dialog_messages.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

constexpr std::int16_t CENTRE_COL = 40;
constexpr std::int16_t HINT_COL = 1;
constexpr std::int16_t SECOND_HINT_COL = 19;
constexpr std::int16_t LABEL_COL = 35;

// Messages of the window's fixed texts.
constexpr std::int16_t MSG_ORDINARY_TITLE = 3;
constexpr std::int16_t MSG_HELP_TITLE = 5;  // also the automatic window's help hint
constexpr std::int16_t MSG_AUTO_CAPTION = 23;
constexpr std::int16_t MSG_GRAMMAR_TITLE = 25;
constexpr std::int16_t MSG_RULE_CAPTION = 26;
constexpr std::int16_t MSG_AUTO_TITLE = 101;

// A frame of style 2 from the window's top edge down to this window row.
void frame_to_row(Program& p, std::int16_t bottom) {
    screen::draw_box(p, popup_of(p).win_row, popup_of(p).win_col,
                     static_cast<std::int16_t>(popup_of(p).win_row + bottom),
                     static_cast<std::int16_t>(popup_of(p).win_col + LAST_WINDOW_COL), screen::BOX_DOUBLE_HORIZONTAL);
}

// Frames drawn smallest first: the bottom edges of the smaller ones stay as rules on
// rows 2, 8 and 10, and the larger ones' sides overwrite the rules' ends.
void draw_main_frame(Program& p) {
    frame_to_row(p, 2);
    frame_to_row(p, 8);
    window_message(p, MSG_RULE_CAPTION, 8, CENTRE_COL);
    frame_to_row(p, 10);
    frame_to_row(p, LAST_WINDOW_ROW);
}

// A message at a window row, at or centred on a column (the message file's rule).
struct PlacedMessage {
    std::int16_t number;
    std::int16_t row;
    std::int16_t col;
};

// The fixed texts of the two main windows, in the order they are written: later texts
// overwrite earlier ones where they meet.
// clang-format off
constexpr PlacedMessage ORDINARY_TEXTS[] = {
    //  message              row  column
    {MSG_ORDINARY_TITLE,   0,  CENTRE_COL},
    {MSG_QUIT_HINT,        12, HINT_COL},
    {MSG_VIEWERS_HINT,   12, SECOND_HINT_COL},
    {MSG_CHOOSE_HINT,      11, HINT_COL},
};
constexpr PlacedMessage AUTO_TEXTS[] = {
    //  message              row  column
    {MSG_AUTO_TITLE,       0,  CENTRE_COL},
    {MSG_AUTO_CAPTION,     2,  CENTRE_COL},
    {MSG_QUIT_HINT,        12, HINT_COL},
    {MSG_HELP_TITLE,       12, SECOND_HINT_COL},  // as the key hint for help
    {MSG_CHOOSE_HINT,      11, HINT_COL},
    {MSG_SKIP_HINT,        12, HINT_COL},         // over the quit hint
    {MSG_ADD_HINT,         11, SECOND_HINT_COL},
};
// clang-format on

// A main window: the frame, its texts, the frame label, the dictionary title, and
// text_attr over the whole window.
void draw_window_with(Program& p, std::span<const PlacedMessage> texts) {
    draw_main_frame(p);
    for (const PlacedMessage& text : texts) window_message(p, text.number, text.row, text.col);
    window_text(p, FRAME_LABEL, LAST_WINDOW_ROW, LABEL_COL);
    show_dict_name(p, TITLE_IN_MAIN_WINDOW);
    window_attr(p, screen::screen_of(p).text_attr, 0, 0, LAST_WINDOW_ROW, LAST_WINDOW_COL);
}

void draw_viewer_frame(Program& p, std::int16_t title) {
    frame_to_row(p, LAST_WINDOW_ROW);
    window_message(p, title, 0, CENTRE_COL);
    window_message(p, MSG_QUIT_HINT, LAST_WINDOW_ROW, HINT_COL);
}

}  // namespace

void draw_main_window(Program& p) { draw_window_with(p, ORDINARY_TEXTS); }

void draw_auto_window(Program& p) { draw_window_with(p, AUTO_TEXTS); }

void draw_help_frame(Program& p) { draw_viewer_frame(p, MSG_HELP_TITLE); }

void draw_grammar_frame(Program& p) { draw_viewer_frame(p, MSG_GRAMMAR_TITLE); }

}  // namespace popup
