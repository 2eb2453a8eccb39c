// Base forms in the store: the languages the service is told when a dictionary is
// opened, and the headword that an inflected word is a form of.
#pragma once

#include "dictionary/translation_lists.h"

struct Program;

namespace dictionary {

// Tells the base-form service, when there is one, the languages of the active
// dictionary just opened, and readies the table of its letters.
void choose_base_forms(Program& p);

// The headword that word (in the screen set; no headword itself) is a form of: the
// word is spelt back in the language's letters, the stems the service gives it are
// spelt in the dictionary's letters as its headwords are (a stem that cannot be is
// skipped), and the first stem that is a headword is read into base, in the screen
// set. Stems the word begins with come first, shorter before longer (huset: hus
// before huse; casas: casa before casar). False when there is no service, no stem is
// a headword, or the dictionary is busy.
bool find_base_form(Program& p, const char* word, Text& base);

}  // namespace dictionary
