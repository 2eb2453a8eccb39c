// The steps of the translation dialog that find the headword: the index browser on
// a word, and the entry of a word by hand when none was found at the cursor.
#pragma once

#include "popup/capture.h"

struct Program;

namespace popup {

// Shows the index around word and puts the chosen headword into word; false (word
// emptied) when the person left without a choice.
bool choose_headword(Program& p, WordBuffer& word);

// The headword on the input row, the window cleaned of the list the browser left.
void show_headword(Program& p, const WordBuffer& word);

// Lets the person type a word (F1 and F2 show help and grammar, then come back) and
// choose its headword; false when Esc or the browser ended it without a choice.
bool enter_headword(Program& p, WordBuffer& word);

}  // namespace popup
