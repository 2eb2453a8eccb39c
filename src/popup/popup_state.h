// State of the pop-up translator: where the window lies on the screen, which pop-up
// runs, and what a pop-up hands over to the typing pump.
#pragma once

#include <array>
#include <cstdint>

#include "pc/dos_files.h"
#include "popup/help_page.h"

struct Program;

namespace popup {

// The help or grammar viewer while it runs.
struct HelpViewer {
    // The help or grammar file, open while the viewer runs.
    pc::FileHandle help_file = pc::INVALID_HANDLE;
    // The page shown: its rows and its reference table.
    HelpPage page;
};

constexpr int LIST_LINES = 5;       // lines of the list shown in the window
constexpr int LINE_TEXT_SIZE = 77;  // a headword or translation with its terminator
using LineText = std::array<char, LINE_TEXT_SIZE>;

constexpr int RESULT_SIZE = 114;  // the text the pump types back, with its terminator

// What a pop-up hands over to the typing pump, and the pump's own counters. Counters
// are 8-bit and wrap; the walk's cursor positions and step count are 16-bit.
struct Pump {
    std::array<char, RESULT_SIZE> result_text{};  // the text to type back
    std::uint8_t erase_left = 0;                  // Backspace keystrokes still to send
    std::uint8_t erase_right = 0;                 // Del keystrokes still to send
    std::uint8_t erase_pending = 0;               // an erase is scheduled; typing follows it
    std::uint8_t type_pending = 0;                // typing of result_text is under way
    std::uint8_t type_count = 0;                  // characters of result_text still to type
    std::uint8_t type_index = 0;                  // index of the next character to type
    std::uint8_t skip_count = 0;                  // text mode: Right arrows still to send
    std::uint8_t punct_follows = 0;               // the captured word is directly followed by punctuation
    std::uint8_t enter_marks = 1;                 // result_text's '^' means Enter: text from a dictionary list

    std::uint8_t walk_pending = 0;  // text mode: walk right until the cursor is on a letter
    std::int16_t walk_steps = 0;    // Right arrows sent by the current walk
    std::int16_t walk_row = 0;      // cursor read by the last walk step
    std::int16_t walk_col = 0;
    std::int16_t walk_prev_row = 0;  // cursor at the last walk step that sent a Right arrow
    std::int16_t walk_prev_col = 0;
    std::uint8_t walk_armed = 0;  // the walk was re-armed since the last simulated hot key

    std::uint8_t erase_tick = 2;   // divider for Del, Backspace and Right arrow
    std::uint8_t hotkey_tick = 3;  // divider for the simulated hot key
    std::uint8_t type_tick = 2;    // divider for typed characters
    std::uint8_t walk_tick = 0;    // alternates 0 and 1; a walk step runs on 1
};

struct Popup {
    // Top-left corner of the pop-up window; window coordinates are relative to it.
    std::int16_t win_row = 0;
    std::int16_t win_col = 0;
    HelpViewer help;
    // The texts of the list lines the index browser or the translation picker shows
    // now; empty for a line that shows nothing.
    std::array<LineText, LIST_LINES> line_texts{};

    // A translation dialog or the setup screen is open: the pump's text-mode steps wait.
    std::uint8_t dialog_busy = 0;
    std::uint8_t setup_busy = 0;
    // Space typed in the application fired the automatic mode: set by the hot-key
    // matcher, read by the index browser, cleared by the translation dialog.
    std::uint8_t auto_request = 0;
    // The next dialog's word was pointed at on the screen (a pager's, say) rather than
    // typed at the cursor: set by the platform with its request. Its translation is
    // handed out (handed_out) instead of typed over the word; Tab in the window types
    // it at the cursor after all. Cleared by the dialog.
    std::uint8_t pointed = 0;
    // A translation handed out, for the platform to copy; empty once taken.
    std::array<char, RESULT_SIZE> handed_out{};
    // Character height in scan lines at the last translation dialog's font check; 0
    // after start-up, so that the first dialog checks the font again.
    std::int16_t last_char_height = 0;

    Pump pump;
};

// The pop-up translator's part of the program's state.
Popup& popup_of(Program& p);
const Popup& popup_of(const Program& p);

}  // namespace popup
