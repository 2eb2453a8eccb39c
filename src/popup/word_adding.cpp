// The addition of a word with its translations, or of more translations to a
// headword: confirmed with F10, then the number of translations, then each one typed;
// all of it written with one change of the store at the end. How many translations
// still fit is known before anything is typed: a full list is refused at once, the
// count prompt says how many fit, and no more are asked than fit.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_state.h"
#include "config/message_file.h"
#include "dictionary/dictionary_format.h"
#include "dictionary/dictionary_identity.h"
#include "dictionary/store_lock.h"
#include "popup/dialog_messages.h"
#include "popup/dictionary_dialogs.h"
#include "popup/list_screen.h"
#include "popup/popup_state.h"
#include "popup/window.h"
#include "program/machine.h"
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
constexpr std::int16_t ROOM_ROW = 7;  // the last list row, blank while the count is asked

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

// How many translations the addition may take: what the word's list still lacks, and
// never more than MAX_NEW_TRANSLATIONS at once.
struct Room {
    StoreReply reply = StoreReply::done;  // busy: nothing could be read
    std::int16_t count = MAX_NEW_TRANSLATIONS;
};

Room room_for(Program& p, const WordRef* existing) {
    Room room;
    if (!existing) return room;
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return {StoreReply::busy, 0};
    WordRef word = *existing;
    // A word gone meanwhile is left to the change, which then writes nothing.
    if (dictionary::relocate(p, word) != dictionary::Lookup::found) return room;
    word = dictionary::word_at(p, word.pos);
    std::size_t held = dictionary::read_list_entries(p, dictionary::read_offset(word.record.list_offset)).size();
    std::size_t lacking = static_cast<std::size_t>(dictionary::LIST_MAX_ENTRIES) -
                          std::min<std::size_t>(held, dictionary::LIST_MAX_ENTRIES);
    room.count = static_cast<std::int16_t>(std::min<std::size_t>(lacking, MAX_NEW_TRANSLATIONS));
    return room;
}

// Message 11 and the number of translations that still fit, centred on the last list row.
void show_room(Program& p, std::int16_t room) {
    char line[config::MESSAGE_TEXT_LEN + 8];
    std::snprintf(line, sizeof line, "%s %d", config::message_text(p, MSG_ROOM_LEFT).data(), room);
    auto half = static_cast<std::int16_t>(std::strlen(line) / 2);
    window_text(p, line, ROOM_ROW, static_cast<std::int16_t>(CENTRE_COL > half ? CENTRE_COL - half : CENTRE_COL));
}

CountAnswer ask_count(Program& p, std::int16_t room) {
    clear_prompt_row(p);
    show_room(p, room);
    window_message(p, MSG_HOW_MANY, PROMPT_ROW, CENTRE_COL);
    char field[COUNT_WIDTH + 1] = {};
    std::int16_t left = screen::edit_line(p, field, screen::screen_of(p).text_attr, screen_row(p, PROMPT_ROW),
                                          screen_col(p, COUNT_COL), COUNT_WIDTH);
    window_text(p, COUNT_BLANKS, PROMPT_ROW, COUNT_COL);
    return {field_number(field), left == screen::EDIT_ESC};
}

// The translations typed, one field after another, until count are typed (a negative
// count runs out only where the room does) or a field is left with Esc. The field
// keeps its text from one translation to the next.
std::vector<std::string> ask_translations(Program& p, std::int16_t count, std::int16_t room) {
    clear_prompt_row(p);
    window_message(p, MSG_TRANSLATION_NUMBER, PROMPT_ROW, CENTRE_COL);
    window_message(p, MSG_TYPING_HINT, UPPER_HINT_ROW, HINT_COL);
    if (config::config_of(p).language_id == dictionary::LANG_RUSENG)
        window_message(p, MSG_RUSSIAN_KEYS_HINT, LOWER_HINT_ROW, RUSSIAN_KEYS_HINT_COL);
    std::vector<std::string> translations;
    char field[dictionary::WORD_SIZE] = {};
    for (long number = 1; number <= (count < 0 ? room : count); ++number) {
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

// The count asked, then the translations; a count that does not fit is refused with
// a beep and nothing is written.
StoreReply ask_and_write(Program& p, const char* word, const WordRef* existing, std::int16_t room) {
    CountAnswer answer = ask_count(p, room);
    if (answer.count > room) {
        machine_of(p).beep();
        return StoreReply::done;
    }
    std::vector<std::string> translations;
    if (!answer.escaped) translations = ask_translations(p, answer.count, room);
    return reply_of(write_word(p, word, existing, translations));
}

}  // namespace

StoreReply add_word(Program& p, const char* word, const WordRef* existing) {
    clear_prompt_row(p);
    Room room = room_for(p, existing);
    if (room.reply != StoreReply::done) return room.reply;
    if (room.count == 0) return StoreReply::list_full;
    StoreReply reply = StoreReply::done;
    if (confirmed(p, word)) reply = ask_and_write(p, word, existing, room.count);
    clear_prompt_row(p);
    clear_hint_rows(p);
    return reply;
}

}  // namespace popup
