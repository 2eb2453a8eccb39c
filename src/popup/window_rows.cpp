// Window-relative writes, the rows blanked between the steps of a pop-up, and the
// title of the active dictionary.
#include <array>
#include <string>

#include "config/config_state.h"
#include "config/message_file.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/screen_state.h"
#include "screen/text_screen.h"

namespace popup {
namespace {

constexpr std::int16_t INSIDE_LEFT = 1;
constexpr std::int16_t INSIDE_RIGHT = LAST_WINDOW_COL - 1;

constexpr std::int16_t INPUT_ROW = 1;
constexpr std::int16_t CAPTION_ROW = 2;
constexpr std::int16_t CENTRE_COL = 40;
constexpr std::int16_t FIRST_LIST_ROW = 3;
constexpr std::int16_t LAST_LIST_ROW = 7;
constexpr std::int16_t PROMPT_ROW = 9;
constexpr std::int16_t FIRST_HINT_ROW = 11;
constexpr std::int16_t LAST_HINT_ROW = 12;

// Title messages of the delivered dictionaries, by language_id; the others show their name.
constexpr std::array<std::int16_t, 5> TITLE_MESSAGES = {
    36,  // 0 daneng
    37,  // 1 engspa
    40,  // 2 gereng
    39,  // 3 poreng
    38,  // 4 ruseng
};

// Where each mode of show_dict_name puts the title: the blanks laid first, the
// column the title message is centred on, and where a bare name starts.
struct TitlePlace {
    std::int16_t row;
    std::int16_t blanks_col;
    const char* blanks;
    std::int16_t centre_col;
    std::int16_t name_col;
};

constexpr TitlePlace MAIN_TITLE = {11, 40, "                           ", 65, 65};   // 27 blanks
constexpr TitlePlace SETUP_TITLE = {8, 27, "                            ", 40, 29};  // 28 blanks

std::int16_t screen_row(const Program& p, std::int16_t row) {
    return static_cast<std::int16_t>(popup_of(p).win_row + row);
}
std::int16_t screen_col(const Program& p, std::int16_t col) {
    return static_cast<std::int16_t>(popup_of(p).win_col + col);
}

void blank_inside_rows(Program& p, std::int16_t top, std::int16_t bottom) {
    blank_window_area(p, top, INSIDE_LEFT, bottom, INSIDE_RIGHT);
}

}  // namespace

void window_text(Program& p, const char* text, std::int16_t row, std::int16_t col) {
    screen::put_text(p, text, screen::screen_of(p).text_attr, screen_row(p, row), screen_col(p, col));
}

void window_message(Program& p, std::int16_t number, std::int16_t row, std::int16_t col) {
    config::show_message(p, number, row, col, config::MSG_IN_WINDOW, 0);
}

void window_caption(Program& p, std::int16_t number) {
    constexpr char RULE_CHAR = '\xCD';  // the double horizontal line of the frame
    static const std::string rule(static_cast<std::size_t>(INSIDE_RIGHT - INSIDE_LEFT + 1), RULE_CHAR);
    window_text(p, rule.c_str(), CAPTION_ROW, INSIDE_LEFT);
    window_message(p, number, CAPTION_ROW, CENTRE_COL);
}

void window_attr(Program& p, std::int16_t attr, std::int16_t top, std::int16_t left, std::int16_t bottom,
                 std::int16_t right) {
    screen::fill_attr(p, attr, screen_row(p, top), screen_col(p, left), screen_row(p, bottom), screen_col(p, right));
}

void blank_window_area(Program& p, std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right) {
    screen::clear_area(p, screen_row(p, top), screen_col(p, left), screen_row(p, bottom), screen_col(p, right));
    window_attr(p, screen::screen_of(p).text_attr, top, left, bottom, right);
}

void clear_window(Program& p) {
    blank_window_area(p, 0, 0, LAST_WINDOW_ROW, LAST_WINDOW_COL);
    screen::hide_cursor(p);
    show_dict_name(p, TITLE_IN_MAIN_WINDOW);
}

void clear_prompt_row(Program& p) { blank_inside_rows(p, PROMPT_ROW, PROMPT_ROW); }

void clear_list_rows(Program& p) { blank_inside_rows(p, FIRST_LIST_ROW, LAST_LIST_ROW); }

void clear_input_row(Program& p) { blank_inside_rows(p, INPUT_ROW, INPUT_ROW); }

void clear_hint_rows(Program& p) {
    blank_inside_rows(p, FIRST_HINT_ROW, LAST_HINT_ROW);
    show_dict_name(p, TITLE_IN_MAIN_WINDOW);
}

// The blanks go first with put_text, so the title replaces the one before it and the
// row keeps its attributes.
void show_dict_name(Program& p, std::int16_t mode) {
    const TitlePlace& place = mode == TITLE_IN_SETUP ? SETUP_TITLE : MAIN_TITLE;
    window_text(p, place.blanks, place.row, place.blanks_col);
    const dictionary::LanguageId language = config::config_of(p).language_id;
    if (language >= 0 && language < static_cast<std::int16_t>(TITLE_MESSAGES.size()))
        window_message(p, TITLE_MESSAGES[static_cast<std::size_t>(language)], place.row, place.centre_col);
    else window_text(p, config::config_of(p).dict_name.data(), place.row, place.name_col);
}

}  // namespace popup
