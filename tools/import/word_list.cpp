// Sorting by the index comparison and merging equal headwords.
#include "import/word_list.h"

#include <algorithm>
#include <cstring>

#include "dictionary/word_order.h"

namespace dict_import {

WordList sort_and_merge(const EntryCollector& collected) {
    const std::vector<CollectedWord>& words = collected.words();
    // Sort keys: the first sixteen bytes of each headword folded as the index order
    // folds them (a to z upper-cased), so most comparisons need not reach the text;
    // the index comparison itself decides between equal keys.
    struct Key {
        std::uint64_t prefix[2];
        std::uint32_t word;
    };
    std::vector<Key> keys(words.size());
    // Each prefix packs eight bytes with the first one highest, so integer order follows byte
    // order; at the headword's end text stops advancing and pads with zero bytes, so "ab" gives
    // 4142000000000000h and sorts before "abc".
    for (std::uint32_t i = 0; i < words.size(); ++i) {
        const char* text = collected.text(words[i].head);
        Key& key = keys[i];
        key.word = i;
        for (std::uint64_t& part : key.prefix) {
            part = 0;
            for (int b = 0; b < 8; ++b) {
                auto c = static_cast<unsigned char>(*text);
                if (c) ++text;
                if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 0x20);
                part = (part << 8) | c;
            }
        }
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        // Equal prefixes fall through to compare_words, then strcmp to separate headwords that
        // compare equal but differ in bytes, then the original position, so the order is total and
        // repeatable.
        if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0];
        if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1];
        const char* x = collected.text(words[a.word].head);
        const char* y = collected.text(words[b.word].head);
        if (int c = dictionary::compare_words(x, y)) return c < 0;
        if (int c = std::strcmp(x, y)) return c < 0;
        return a.word < b.word;
    });
    std::vector<std::uint32_t> order(words.size());
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].word;
    // Releases the keys' memory before the merged list is built.
    keys = {};

    WordList list;
    list.words.reserve(words.size());
    list.translations.reserve(collected.translations().size());
    // Only headwords with identical bytes merge; the sort places them next to each other, since
    // they tie on every key but position.
    for (std::size_t i = 0; i < order.size();) {
        const CollectedWord& first = words[order[i]];
        std::string_view head = collected.view(first.head);
        // merged.first is where this word's translations start in list.translations; count grows
        // as each one is appended.
        CollectedWord merged{first.head, static_cast<std::uint32_t>(list.translations.size()), 0};
        std::size_t j = i;
        for (; j < order.size() && collected.view(words[order[j]].head) == head; ++j) {
            const CollectedWord& word = words[order[j]];
            for (std::uint32_t t = 0; t < word.count; ++t) {
                Span translation = collected.translations()[word.first + t];
                std::string_view text = collected.view(translation);
                bool repeated = false;
                // A linear search over this word's kept translations; repeats are checked before
                // the cap, so a repeat arriving after the cap counts as repeated, not capped.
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
        // j - i entries became one word, so j - i - 1 of them were merged into the first.
        list.merged_entries += j - i - 1;
        list.words.push_back(merged);
        i = j;
    }
    return list;
}

}  // namespace dict_import
