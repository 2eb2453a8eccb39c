// Where the setup screen puts its texts, and the numbers of the messages it shows.
// Rows and columns are window coordinates; the window is 16 rows by 56 columns.
#pragma once

#include <cstdint>

#include "popup/dialog_keys.h"

namespace popup {

constexpr std::int16_t SETUP_LAST_ROW = 15;
constexpr std::int16_t SETUP_LAST_COL = 55;
constexpr std::int16_t SETUP_CENTRE_COL = 27;
constexpr std::int16_t SETUP_TEXT_COL = 1;  // where the mode lines and hints start
constexpr std::int16_t MARKER_COL = 34;     // the ON/OFF markers are centred on it

constexpr std::int16_t SETUP_TITLE_ROW = 0;
constexpr std::int16_t DICT_MODE_ROW = 1;
constexpr std::int16_t AUTO_MODE_ROW = 3;
constexpr std::int16_t BEEP_ROW = 4;
constexpr std::int16_t TEXT_MODE_ROW = 6;
constexpr std::int16_t DICTIONARY_ROW = 8;
constexpr std::int16_t CHARSET_ROW = 10;
constexpr std::int16_t UPPER_RULE_ROW = 11;
constexpr std::int16_t SETUP_PROMPT_ROW = 12;
constexpr std::int16_t LOWER_RULE_ROW = 13;
constexpr std::int16_t SETUP_HINT_ROW = 14;
constexpr std::int16_t SETUP_LABEL_COL = 23;  // FRAME_LABEL on the bottom frame line

// The new dictionary's name field on the dictionary row (8 cells wide).
constexpr std::int16_t NAME_FIELD_COL = 29;
constexpr char TITLE_BLANKS[] = "                            ";            // 28 cells from column 27
constexpr char CHARSET_BLANKS[] = "                                    ";  // 36 cells from column 1
constexpr std::int16_t TITLE_BLANKS_COL = 27;

// Messages of the setup screen.
constexpr std::int16_t MSG_SETUP_TITLE = 21;
constexpr std::int16_t MSG_SETUP_RULE = 26;
constexpr std::int16_t MSG_SAVED_ON_LEAVING = 65;
constexpr std::int16_t MSG_ACTIVE_DICTIONARY = 41;
constexpr std::int16_t MSG_MARKER_OFF = 42;
constexpr std::int16_t MSG_MARKER_ON = 43;
constexpr std::int16_t MSG_CHARSET_1 = 64;
constexpr std::int16_t MSG_CHARSET_2 = 63;
constexpr std::int16_t MSG_RUSSIAN_KEYS = 27;  // the prompt for the Russian dictionary
constexpr std::int16_t MSG_SETUP_KEYS = 69;    // the prompt for every other dictionary
constexpr std::int16_t MSG_NAME_PROMPT = 66;
constexpr std::int16_t MSG_NAME_LISTED = 67;
// MSG_QUIT_HINT and MSG_CONFIRM (F10 to go on) are the window's own.

// The keys of the setup screen, by their whole keystroke word: only the digits of
// the main keyboard count.
constexpr KeyCode KEY_1 = 0x0231;
constexpr KeyCode KEY_2 = 0x0332;
constexpr KeyCode KEY_3 = 0x0433;
constexpr KeyCode KEY_4 = 0x0534;
constexpr KeyCode KEY_5 = 0x0635;
constexpr KeyCode KEY_6 = 0x0736;

}  // namespace popup
