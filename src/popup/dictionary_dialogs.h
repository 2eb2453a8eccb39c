// The dialogs of the window that read and change the dictionary: the look-up of a
// chosen headword, the translation picker, the addition of a word or of more
// translations, the correction and the deletion of a headword.
//
// A dialog collects everything the person types first and then writes it with one
// change of the store, which holds the lock between programs only for that call, so
// a window left open never holds up another terminal. When the store answers busy
// the dialog changes nothing and says so; the person can simply try again.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_changes.h"
#include "dictionary/translation_lists.h"

struct Program;

namespace popup {

using dictionary::Text;
using dictionary::WordRef;

// What the picker returns for F10: the dialog types it back like any translation.
constexpr char PICK_EXIT_TEXT[] = "XxX";
// The most translations one addition asks for.
constexpr std::int16_t MAX_NEW_TRANSLATIONS = 40;

// How a dialog that may change the dictionary ended.
enum class StoreReply {
    done,       // written, or left alone as the person chose
    busy,       // another program kept the dictionary's lock; nothing was written
    list_full,  // the word's list holds all it can: nothing, or only what fitted, was written
};

// The reply for what the store answered to a change.
StoreReply reply_of(dictionary::ChangeResult result);

// Looks the word up (trailing spaces removed): a headword opens the picker, any other
// word the addition. result (at least WORD_SIZE bytes) receives the chosen
// translation, or an empty text.
void lookup_word(Program& p, const char* word, char* result);

// The translation picker over the list of the headword word (shown as text): a
// translation, an empty text, or PICK_EXIT_TEXT.
Text pick_translation(Program& p, const WordRef& word, const char* text);

// Adds word with the translations the person types; with existing set, adds them to
// that headword's list instead, as many as it still takes (list_full at once when it
// takes none).
StoreReply add_word(Program& p, const char* word, const WordRef* existing);

// Lets the person type a new text for the headword shown on window row row; a text
// that is a headword already merges the two (list_full when their lists do not fit
// into one).
StoreReply edit_word(Program& p, std::int16_t row, const WordRef& word);

// Removes the headword after the person confirms it.
StoreReply delete_word(Program& p, const WordRef& word);

}  // namespace popup
