// Numbers of the message-file texts the pop-up window, the help viewer, the index
// browser, the translation picker and the dictionary dialogs show, and where they go.
#pragma once

#include <cstdint>

namespace popup {

// Row 9, the prompt and notice row, centred on column 40.
constexpr std::int16_t MSG_NOT_FOUND = 2;
constexpr std::int16_t MSG_CHOOSE = 8;
constexpr std::int16_t MSG_STORE_BUSY = 14;
constexpr std::int16_t MSG_LIST_FULL = 9;
constexpr std::int16_t MSG_UPDATING = 15;
constexpr std::int16_t MSG_CONFIRM = 17;
constexpr std::int16_t MSG_HOW_MANY = 18;
constexpr std::int16_t MSG_TRANSLATION_NUMBER = 19;
constexpr std::int16_t MSG_BAD_KEY = 20;
constexpr std::int16_t MSG_CORRECT_WORD = 53;
constexpr std::int16_t MSG_DELETE_QUESTION = 54;
// Between an inflected word and the headword the list stands on: "Häuser → Haus".
constexpr std::int16_t MSG_BASE_FORM = 102;
constexpr std::int16_t MSG_COPIED = 103;  // a pointed word's translation handed out

// Row 7, before the count of new translations: how many still fit, the number after it.
constexpr std::int16_t MSG_ROOM_LEFT = 11;

// Row 2, the caption, centred on column 40.
constexpr std::int16_t MSG_HEADWORDS_CAPTION = 7;
constexpr std::int16_t MSG_TRANSLATIONS_CAPTION = 10;
constexpr std::int16_t MSG_NEW_TRANSLATIONS_CAPTION = 16;

// Rows 11 and 12, the key hints.
constexpr std::int16_t MSG_QUIT_HINT = 4;
constexpr std::int16_t MSG_DELETE_HINT = 12;
constexpr std::int16_t MSG_CHOOSE_HINT = 22;
constexpr std::int16_t MSG_VIEWERS_HINT = 24;
constexpr std::int16_t MSG_PAGES_HINT = 46;       // both ways
constexpr std::int16_t MSG_FIRST_PAGE_HINT = 44;  // the help viewer on its first page
constexpr std::int16_t MSG_LAST_PAGE_HINT = 45;   // the help viewer on its last page
constexpr std::int16_t MSG_SKIP_HINT = 47;
constexpr std::int16_t MSG_DICT_MODE_HINT = 48;
constexpr std::int16_t MSG_EDIT_HINT = 49;
constexpr std::int16_t MSG_ADD_HINT = 50;
constexpr std::int16_t MSG_NEXT_PAGE_HINT = 51;
constexpr std::int16_t MSG_PREVIOUS_PAGE_HINT = 52;
constexpr std::int16_t MSG_TYPING_HINT = 62;
constexpr std::int16_t MSG_RUSSIAN_KEYS_HINT = 68;

constexpr std::int16_t PROMPT_ROW = 9;
constexpr std::int16_t CENTRE_COL = 40;
constexpr std::int16_t CAPTION_ROW = 2;
constexpr std::int16_t WORD_ROW = 1;
constexpr std::int16_t TEXT_COL = 3;  // where the word and the list lines start
constexpr std::int16_t FIRST_LIST_ROW = 3;
constexpr std::int16_t UPPER_HINT_ROW = 11;
constexpr std::int16_t LOWER_HINT_ROW = 12;
constexpr std::int16_t HINT_COL = 1;
constexpr std::int16_t SECOND_HINT_COL = 19;  // centre of the second hint
constexpr std::int16_t THIRD_HINT_COL = 34;   // centre of the third hint on row 11
constexpr std::int16_t PAGING_HINT_COL = 32;  // centre of the paging hint on row 12

}  // namespace popup
