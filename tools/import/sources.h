// The readers of the three source formats. Each feeds an EntryCollector and throws
// an ImportError naming the file and the place when the source is damaged.
#pragma once

#include <string>

#include "import/entry_collector.h"

namespace dict_import {

// Repairs for known defects of a source.
struct SourceRepairs {
    // Drop entries whose pronunciation runs on past their headword: the source cut a
    // phrase to its first word ("house /haustʃɑːdʒ/" for "house charge").
    bool drop_cut_phrases = false;
    // The source cut headwords at this many characters (0: it did not): such a
    // headword loses an unclosed bracket and ends in "...".
    std::size_t headwords_cut_at = 0;
};

// Lines "headword TAB translation [TAB translation ...]"; in a field, \t stands for
// a tab, \n for a line feed and \\ for a backslash. Each field is one translation.
void read_tsv(const std::string& path, EntryCollector& out);

// A dictd database: path names the .index file; the text is the .dict.dz (or .dict)
// beside it.
void read_dictd(const std::string& index_path, EntryCollector& out, const SourceRepairs& repairs);

// A StarDict dictionary: path names the .ifo file; .idx and .dict.dz (or .dict)
// lie beside it.
void read_stardict(const std::string& ifo_path, EntryCollector& out);

// Adds the translations of an entry body: one sense a line ("N. " numbers dropped),
// split at commas and semicolons; deeper-indented lines (notes, examples, synonyms)
// and "see:" lines are not translations. Returns npos or a bad UTF-8 offset in body.
std::size_t add_body(std::string_view body, EntryCollector& out);

// Unescapes \t, \n and \\ of a tsv field.
std::string unescape_field(std::string_view field);
// Escapes a text for a tsv field.
std::string escape_field(std::string_view text);

}  // namespace dict_import
