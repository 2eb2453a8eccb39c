// The four files of a dictionary built in memory in one pass over the sorted words,
// in the format of dictionary/dictionary_image.h: the index, the tails and the
// translation lists, each word coded with the fast coder; and the substitution
// table as the text of its .sbs file.
#pragma once

#include <cstddef>
#include <string>

#include "dictionary/dictionary_image.h"
#include "import/subst_builder.h"
#include "import/word_list.h"

namespace dict_import {

struct CodedDictionary {
    dictionary::DictionaryImage files;  // .ndx, .sfx, .rec
    std::string sbs;
    std::size_t text_bytes = 0;   // headwords and translations, one byte a character
    std::size_t coded_bytes = 0;  // the same coded
};

// Throws ImportError when the files of list must pass what a 24-bit offset reaches
// whatever table codes them: a code stands for at most four characters, so the least
// each text can take is known before the table is built.
void refuse_beyond_reach(const WordList& list);

// Codes the words of list (stored-set texts) with table; throws ImportError when a
// file would pass what a 24-bit offset reaches.
CodedDictionary build_image(const EntryCollector& collected, const WordList& list, const TableEntries& table);

}  // namespace dict_import
