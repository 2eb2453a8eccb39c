// The index browser: the dictionary's headwords around a word, five at a time, one of
// which the person chooses; from here words are added and, in dictionary mode,
// headwords corrected and deleted, and the help and grammar viewers opened.
#pragma once

#include "dictionary/translation_lists.h"

struct Program;

namespace popup {

// Shows the index around word (a WORD_SIZE buffer, which follows the highlighted
// line) and returns the chosen headword, or an empty text when the person left
// without a choice.
dictionary::Text browse_index(Program& p, char* word);

}  // namespace popup
