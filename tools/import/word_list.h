// The words of a dictionary in index order: collected entries sorted by the index
// comparison, entries with the same headword merged into one word with all their
// translations (repeated translations once, at most 50).
#pragma once

#include <vector>

#include "import/entry_collector.h"

namespace dict_import {

struct WordList {
    std::vector<CollectedWord> words;  // first/count index into translations
    std::vector<Span> translations;    // texts in the collector's arena
    std::size_t merged_entries = 0;    // entries merged into an earlier one
    std::size_t repeated = 0;          // repeated translations dropped
    std::size_t capped = 0;            // translations beyond 50 dropped
};

WordList sort_and_merge(const EntryCollector& collected);

}  // namespace dict_import
