// The changes the dictionary dialogs make: a new word, more translations, an edited
// word, a deleted word, a deleted translation. Each runs whole under the exclusive
// lock and works on the files as they stand then, so two programs sharing the
// dictionary neither damage nor lose each other's changes. A change that does not
// get the lock writes nothing and answers busy.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dictionary/store_state.h"

struct Program;

namespace dictionary {

enum class ChangeResult {
    done,
    busy,          // another program kept the dictionary's lock; nothing written, the change may be retried
    offset_limit,  // a .sfx or .rec file would need an offset of 2^24 or more; nothing written
    no_index,      // the index holds no records, not even its end record; nothing written
    word_gone,     // the word or translation is no longer in the dictionary as the caller saw it
    empty_word,    // the word's text (a new word's, or an edited word's new one) is empty; nothing written
    list_full,     // the word's list would hold more than LIST_MAX_ENTRIES translations (see each change)
};

// A word as a dialog saw it: its position and its record's bytes. A change finds the
// record again when another program has moved it, or given it a new list, meanwhile;
// a word that was deleted or edited since is gone.
struct WordRef {
    std::int32_t pos = -1;
    IndexRecord record{};
};

enum class Lookup {
    found,
    absent,  // no such word (any more)
    busy,    // another program kept the dictionary's lock; nothing was read
};

// The word of record pos as it stands now; the caller holds the lock.
WordRef word_at(Program& p, std::int32_t pos);
// The first word equal to text (trailing spaces removed), searched and read under one
// hold of the lock; word.pos is -1 unless it is found.
Lookup find_word_ref(Program& p, std::string_view text, WordRef& word);
// Brings word.pos up to date after other programs' changes (unchanged unless found).
Lookup relocate(Program& p, WordRef& word);

// Adds word (trailing spaces removed) with its translations at its sorted place.
ChangeResult add_word(Program& p, std::string_view word, std::span<const std::string_view> translations);
// Gives the word a new list: its translations, then as many of these as still fit
// (LIST_MAX_ENTRIES in all). list_full when some were left out; nothing is written
// when none fits.
ChangeResult add_translations(Program& p, const WordRef& word, std::span<const std::string_view> translations);
// Replaces the word's text (it keeps its translations) and moves it to its new place.
// When another headword has that text already, the word's translations join that
// headword's list instead (those it lacks, within LIST_MAX_ENTRIES; list_full and
// nothing written when they do not fit) and the word is removed.
ChangeResult edit_word(Program& p, const WordRef& word, std::string_view new_text);
// Removes the word from the index.
ChangeResult delete_word(Program& p, const WordRef& word);
// Removes translation number entry (from 1) of the word's list, which must read text.
ChangeResult delete_translation(Program& p, const WordRef& word, int entry, std::string_view text);

}  // namespace dictionary
