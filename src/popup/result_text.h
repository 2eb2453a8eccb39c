// The text a translation dialog hands to the typing pump, made from the chosen
// translation or headword and the punctuation captured after the word.
#pragma once

#include <cstddef>

namespace popup {

// Cuts a translation before its first "(" that is not its first character, so a
// bracketed note is not typed; the blanks before the note stay.
void cut_at_note(char* text);

// Turns the first character into upper case when it is a letter a to z.
void capitalise_first(char* text);

// Appends tail to the zero-terminated text in a buffer of size bytes, cutting it so
// the terminator still fits.
void append_text(char* text, std::size_t size, const char* tail);

}  // namespace popup
