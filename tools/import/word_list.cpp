// Sorting by the index comparison and merging equal headwords.
#include "import/word_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "import/store_bridge.h"

namespace dict_import {

WordList sort_and_merge(const EntryCollector& collected) {
    const std::vector<CollectedWord>& words = collected.words();
    std::vector<std::uint32_t> order(words.size());
    std::iota(order.begin(), order.end(), 0u);
    // The index order first; the exact text next, so equal headwords stand together.
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const char* x = collected.text(words[a].head);
        const char* y = collected.text(words[b].head);
        if (int c = compare_words(x, y)) return c < 0;
        if (int c = std::strcmp(x, y)) return c < 0;
        return a < b;
    });

    WordList list;
    list.words.reserve(words.size());
    list.translations.reserve(collected.translations().size());
    for (std::size_t i = 0; i < order.size();) {
        const CollectedWord& first = words[order[i]];
        std::string_view head = collected.view(first.head);
        CollectedWord merged{first.head, static_cast<std::uint32_t>(list.translations.size()), 0};
        std::size_t j = i;
        for (; j < order.size() && collected.view(words[order[j]].head) == head; ++j) {
            const CollectedWord& word = words[order[j]];
            for (std::uint32_t t = 0; t < word.count; ++t) {
                Span translation = collected.translations()[word.first + t];
                std::string_view text = collected.view(translation);
                bool repeated = false;
                for (std::uint32_t k = 0; k < merged.count && !repeated; ++k)
                    repeated = collected.view(list.translations[merged.first + k]) == text;
                if (repeated) {
                    ++list.repeated;
                } else if (merged.count >= LIST_MAX) {
                    ++list.capped;
                } else {
                    list.translations.push_back(translation);
                    ++merged.count;
                }
            }
        }
        list.merged_entries += j - i - 1;
        list.words.push_back(merged);
        i = j;
    }
    return list;
}

}  // namespace dict_import
