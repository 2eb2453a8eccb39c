// The translation dialog: the pop-up that takes the word at the application's cursor,
// lets the person choose a headword and a translation in the window, and hands the
// replacement to the typing pump.
#pragma once

struct Program;

namespace popup {

// Runs one dialog over the application's screen, in the way the working mode asks:
// in dictionary and text mode the chosen translation replaces the word; in automatic
// mode (started by a Space typed after a word) a word that is no headword opens the
// browser and the chosen headword replaces it. Leaves the screen and cursor as it
// found them and arms the pump (erase, typing and, in text mode, the walk on).
void translation_dialog(Program& p);

}  // namespace popup
