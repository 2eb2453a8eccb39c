// The parts of the window that the index browser and the translation picker share:
// the list lines with their labels and highlight, the prompt row's notices, and the
// help and grammar viewers opened over the window.
#pragma once

#include <cstdint>

#include "dictionary/translation_lists.h"
#include "popup/dialog_keys.h"
#include "popup/dictionary_dialogs.h"

struct Program;

namespace popup {

// What the prompt row says at the next display.
enum class Notice {
    choose,     // waiting for a key
    bad_key,    // the last key had no meaning
    busy,       // another program kept the dictionary's lock: nothing was read or changed
    not_found,  // the first display of a word that is not a headword
    list_full,  // an addition was refused: the word's list holds all it can
};

// What the prompt row says after a change the store answered with reply; keep when
// the change was done.
Notice notice_after(StoreReply reply, Notice keep);

void show_notice(Program& p, Notice notice);
// Says on the prompt row that the list stands on base, the headword word is a form
// of ("Häuser → Haus"); the plain prompt when the message file lacks the arrow.
void show_base_form(Program& p, const char* word, const char* base);
// Says on the prompt row why a change was not made (busy, list full) and waits for a
// key, for a dialog that has no display of its own to come back to; nothing when done.
void show_reply_and_wait(Program& p, StoreReply reply);

// The labels "1-" to "5-" in front of the list lines.
void show_line_labels(Program& p);
// Empties the list lines' texts.
void empty_line_texts(Program& p);
// Writes text on list line (0 to 4) and keeps it as the line's text.
void show_line(Program& p, int line, const char* text);
// The text of list line (0 to 4), as a dialog returns it.
dictionary::Text line_text(const Program& p, int line);
// Gives list line (0 to 4) the attribute over columns 3 to 78.
void paint_line(Program& p, int line, std::int16_t attr);
// Moves the highlight from one list line to another.
void move_highlight(Program& p, int from, int to);

// F1 the help viewer, F2 the grammar viewer; the main window is drawn again after it.
bool is_viewer_key(KeyCode key);
void show_viewer(Program& p, KeyCode key);

}  // namespace popup
