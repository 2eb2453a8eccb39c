// Turning the text of a dictionary entry into short translations: a sense is split
// at commas and semicolons outside brackets; pronunciations and part-of-speech tags
// are dropped; a leading [label] becomes a trailing (label), so the program, which
// types a translation back up to its "(", types the word alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dict_import {

// A sense line without its "N. " number.
std::string_view strip_sense_number(std::string_view line);

// The translations of one sense (UTF-8), cleaned, in order; empty items dropped.
void split_sense(std::string_view sense, std::vector<std::string>& items);

// One item cleaned: pronunciations and <tags> dropped, brackets made round, blanks
// collapsed.
std::string clean_item(std::string_view item);

// Fits a translation (code page bytes) into at most 76 characters: bracketed notes
// are dropped first, then the text is cut into pieces at spaces, never inside a
// word. A word longer than 76 characters is dropped. Returns the pieces.
std::vector<std::string> fit_translation(std::string_view text, std::size_t limit = 76);

}  // namespace dict_import
