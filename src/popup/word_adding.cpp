// The addition of a word with its translations, or of more translations to a
// headword: confirmed with F10, then the number of translations, then each one typed;
// all of it written with one change of the store at the end.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_state.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_identity.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "screen/line_editor.h"
#include "screen/screen_state.h"

namespace popup {
namespace {

constexpr std::int16_t COUNT_COL = 53;
constexpr std::int16_t COUNT_WIDTH = 4;
constexpr char COUNT_BLANKS[] = "    ";
constexpr std::int16_t NUMBER_COL = 52;
constexpr std::int16_t TRANSLATION_ROW = 5;
constexpr std::int16_t TRANSLATION_WIDTH = dictionary::WORD_MAX;
constexpr std::int16_t RUSSIAN_KEYS_HINT_COL = 28;

std::int16_t screen_row(const Program& p, std::int16_t row) {
    return static_cast<std::int16_t>(popup_of(p).win_row + row);
}
std::int16_t screen_col(const Program& p, std::int16_t col) {
    return static_cast<std::int16_t>(popup_of(p).win_col + col);
}

// The question whether to go on, with the viewers at hand; true for F10.
bool confirmed(Program& p, const char* word) {
    for (;;) {
        clear_list_rows(p);
        window_caption(p, MSG_NEW_TRANSLATIONS_CAPTION);
        clear_prompt_row(p);
        window_message(p, MSG_CONFIRM, PROMPT_ROW, CENTRE_COL);
        clear_hint_rows(p);
        window_message(p, MSG_QUIT_HINT, LOWER_HINT_ROW, HINT_COL);
        window_message(p, MSG_VIEWERS_HINT, LOWER_HINT_ROW, SECOND_HINT_COL);
        window_message(p, MSG_CHOOSE_HINT, UPPER_HINT_ROW, HINT_COL);
        KeyCode key = screen::read_key(p);
        clear_prompt_row(p);
        if (!is_viewer_key(key)) {
            clear_hint_rows(p);
            window_message(p, MSG_QUIT_HINT, LOWER_HINT_ROW, HINT_COL);
            return key == KEY_F10;
        }
        show_viewer(p, key);
        window_text(p, word, WORD_ROW, TEXT_COL);
    }
}

// The count field read as a signed decimal number: leading blanks skipped, an
// optional sign, then digits; 0 without digits; kept in 16 bits as the field is.
std::int16_t field_number(const char* field) {
    while (*field == ' ') ++field;
    bool negative = *field == '-';
    if (*field == '-' || *field == '+') ++field;
    std::uint16_t value = 0;
    for (; *field >= '0' && *field <= '9'; ++field)
        value = static_cast<std::uint16_t>(value * 10U + static_cast<unsigned>(*field - '0'));
    if (negative) value = static_cast<std::uint16_t>(0U - value);
    return static_cast<std::int16_t>(value);
}

struct CountAnswer {
    std::int16_t count = 0;
    bool escaped = false;  // Esc asks for no translation at all
};

CountAnswer ask_count(Program& p) {
    clear_prompt_row(p);
    window_message(p, MSG_HOW_MANY, PROMPT_ROW, CENTRE_COL);
    char field[COUNT_WIDTH + 1] = {};
    std::int16_t left = screen::edit_line(p, field, screen::screen_of(p).text_attr, screen_row(p, PROMPT_ROW),
                                          screen_col(p, COUNT_COL), COUNT_WIDTH);
    window_text(p, COUNT_BLANKS, PROMPT_ROW, COUNT_COL);
    return {field_number(field), left == screen::EDIT_ESC};
}

// The translations typed, one field after another, until count are typed (a negative
// count never runs out) or a field is left with Esc. The field keeps its text from
// one translation to the next.
std::vector<std::string> ask_translations(Program& p, std::int16_t count) {
    clear_prompt_row(p);
    window_message(p, MSG_TRANSLATION_NUMBER, PROMPT_ROW, CENTRE_COL);
    window_message(p, MSG_TYPING_HINT, UPPER_HINT_ROW, HINT_COL);
    if (config::config_of(p).language_id == dictionary::LANG_RUSENG)
        window_message(p, MSG_RUSSIAN_KEYS_HINT, LOWER_HINT_ROW, RUSSIAN_KEYS_HINT_COL);
    std::vector<std::string> translations;
    char field[dictionary::WORD_SIZE] = {};
    for (long number = 1; count < 0 || number <= count; ++number) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%ld", number);
        window_text(p, digits, PROMPT_ROW, NUMBER_COL);
        clear_list_rows(p);
        if (screen::edit_line(p, field, screen::screen_of(p).text_attr, screen_row(p, TRANSLATION_ROW),
                              screen_col(p, TEXT_COL), TRANSLATION_WIDTH) == screen::EDIT_ESC)
            break;
        translations.emplace_back(field);
    }
    return translations;
}

dictionary::ChangeResult write_word(Program& p, const char* word, const WordRef* existing,
                                    const std::vector<std::string>& translations) {
    std::vector<std::string_view> texts(translations.begin(), translations.end());
    if (existing) return dictionary::add_translations(p, *existing, texts);
    clear_prompt_row(p);
    window_message(p, MSG_UPDATING, PROMPT_ROW, CENTRE_COL);
    return dictionary::add_word(p, word, texts);
}

}  // namespace

StoreReply add_word(Program& p, const char* word, const WordRef* existing) {
    clear_prompt_row(p);
    StoreReply reply = StoreReply::done;
    if (confirmed(p, word)) {
        CountAnswer answer = ask_count(p);
        if (answer.count <= MAX_NEW_TRANSLATIONS) {
            std::vector<std::string> translations;
            if (!answer.escaped) translations = ask_translations(p, answer.count);
            reply = reply_of(write_word(p, word, existing, translations));
        }
    }
    clear_prompt_row(p);
    clear_hint_rows(p);
    return reply;
}

}  // namespace popup
