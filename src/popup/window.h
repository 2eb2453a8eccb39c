// The pop-up window: where it goes on the screen, its frames and fixed texts in the
// ordinary and automatic variants and for the help and grammar viewers, the rows
// blanked between steps, and the title of the active dictionary. Every row and column
// taken here is a window coordinate, relative to win_row and win_col.
#pragma once

#include <cstdint>

struct Program;

namespace popup {

constexpr std::int16_t WINDOW_ROWS = 14;                   // window rows 0 to 13
constexpr std::int16_t WINDOW_COLS = 80;                   // columns 0 and 79 carry the frame
constexpr std::int16_t SETUP_ROWS = 16;                    // the setup screen's window, rows 0 to 15
constexpr std::int16_t LAST_WINDOW_ROW = WINDOW_ROWS - 1;  // the bottom frame line
constexpr std::int16_t LAST_WINDOW_COL = WINDOW_COLS - 1;  // the right side

// Written into the bottom frame line of the main windows and of the setup screen.
constexpr char FRAME_LABEL[] = "[12345678]";
static_assert(sizeof FRAME_LABEL == 11, "ten characters and a terminating zero");

// Modes of show_dict_name: where the dictionary title goes.
constexpr std::int16_t TITLE_IN_MAIN_WINDOW = 1;  // row 11, around column 65
constexpr std::int16_t TITLE_IN_SETUP = 2;        // row 8, around column 40

// Places the 14-row window clear of the cursor row (from get_cursor for page 0): at
// the bottom of the screen when the cursor is in rows 0 to 11, else at the top.
void place_main_window(Program& p, std::int16_t cursor_row);
// The same for the 16-row setup screen.
void place_setup_window(Program& p, std::int16_t cursor_row);

// Window-relative writes for every screen built in the window: texts and messages in
// text_attr, attributes as given.
void window_text(Program& p, const char* text, std::int16_t row, std::int16_t col);
void window_message(Program& p, std::int16_t number, std::int16_t row, std::int16_t col);
// The caption of the list on the rule of row 2, over the rule alone: a shorter caption
// leaves nothing of a longer one behind.
void window_caption(Program& p, std::int16_t number);
void window_attr(Program& p, std::int16_t attr, std::int16_t top, std::int16_t left, std::int16_t bottom,
                 std::int16_t right);
// Blanks the rectangle (inclusive corners) and gives it text_attr.
void blank_window_area(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right);

// The ordinary window: frame, rules, title, key hints, label, dictionary title, and
// text_attr over all of it.
void draw_main_window(Program& p);
// The automatic mode's window: as the ordinary one, with its own title, caption and hints.
void draw_auto_window(Program& p);
// One frame around the window with the viewer's title; drawn right after clear_window.
void draw_help_frame(Program& p);
void draw_grammar_frame(Program& p);

// Blanks the whole window in text_attr, hides the cursor, shows the dictionary title.
void clear_window(Program& p);
void clear_prompt_row(Program& p);  // row 9
void clear_list_rows(Program& p);   // rows 3 to 7
void clear_input_row(Program& p);   // row 1
void clear_hint_rows(Program& p);   // rows 11 and 12, then the dictionary title again

// The title of the active dictionary, or its name where it has no title message.
void show_dict_name(Program& p, std::int16_t mode);

}  // namespace popup
