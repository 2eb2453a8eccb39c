// Collecting converted entries into one arena.
#include "import/entry_collector.h"

#include <algorithm>
#include <numeric>

#include "encoding/r_set_map.h"
#include "import/import_error.h"
#include "import/translation_text.h"

namespace dict_import {
namespace {

// Trims spaces only. Tabs stay part of the text, unlike the trim of head lines.
std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

EntryCollector::EntryCollector(Charset charset, bool keep_empty)
    : charset_(charset), converter_(charset), keep_empty_(keep_empty) {
    arena_.reserve(1 << 16);
}

Span EntryCollector::store(std::string_view bytes) {
    // The +1 counts the zero terminator. Every offset and length must fit the 32-bit fields of
    // Span, and the check runs before anything is appended.
    if (arena_.size() + bytes.size() + 1 > UINT32_MAX) throw ImportError("the source is too large (over 4 GB of text)");
    Span span{static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(bytes.size())};
    arena_.append(bytes);
    // The terminator is what lets text() hand out a C string for a span.
    arena_ += '\0';
    return span;
}

std::size_t EntryCollector::convert(std::string_view utf8, bool headword) {
    // All conversions share scratch_, so a view of it from trim must be stored before the next
    // convert.
    scratch_.clear();
    // A headword is spelt as a screen shows it, so that the word on the screen finds it.
    std::size_t bad =
        converter_.convert(utf8, scratch_, headword ? encoding::Spelling::cells : encoding::Spelling::text);
    // The watch sees the converted text before trimming and fitting, and only when the UTF-8 was
    // well formed.
    if (watch_ && bad == std::string_view::npos) watch_(utf8, scratch_, headword);
    return bad;
}

std::size_t EntryCollector::begin_entry(std::string_view headword) {
    // Every entry is counted, even one that is then skipped or malformed. Clearing in_entry_ first
    // makes the translations of a refused headword go unheard.
    ++counts_.entries;
    in_entry_ = false;
    if (std::size_t bad = convert(headword, true); bad != std::string_view::npos) return bad;
    std::string_view text = trim(scratch_);
    if (text.empty()) {
        ++counts_.skipped_empty;
        return std::string_view::npos;
    }
    if (text.size() > TEXT_MAX) {
        ++counts_.skipped_long;
        return std::string_view::npos;
    }
    // Translations are stored in order, so this word's list starts at the current end of
    // translations_ and grows through count.
    words_.push_back({store(text), static_cast<std::uint32_t>(translations_.size()), 0});
    in_entry_ = true;
    return std::string_view::npos;
}

std::size_t EntryCollector::add_translation(std::string_view translation) {
    // Translations of a skipped entry are dropped without being converted, so malformed UTF-8 in
    // them is never reported.
    if (!in_entry_) return std::string_view::npos;
    if (std::size_t bad = convert(translation, false); bad != std::string_view::npos) return bad;
    std::string_view text = trim(scratch_);
    if (text.empty() && !keep_empty_) return std::string_view::npos;
    CollectedWord& word = words_.back();
    if (text.size() <= TEXT_MAX) {
        translations_.push_back(store(text));
        ++word.count;
        return std::string_view::npos;
    }
    // When fit_translation returns no piece, the translation is lost and counted in dropped_words.
    // split_pieces counts every piece, but only when there was more than one.
    std::vector<std::string> pieces = fit_translation(text, TEXT_MAX);
    if (pieces.size() > 1) counts_.split_pieces += pieces.size();
    if (pieces.empty()) ++counts_.dropped_words;
    for (const std::string& piece : pieces) {
        translations_.push_back(store(piece));
        ++word.count;
    }
    return std::string_view::npos;
}

void EntryCollector::end_entry() {
    // Only the entry begun last can be the one to drop, because entries are collected one after
    // another. With keep_empty, a word without translations stays.
    if (in_entry_ && !keep_empty_ && words_.back().count == 0) {
        ++counts_.skipped_empty;
        words_.pop_back();
    }
    in_entry_ = false;
}

void EntryCollector::order_words(std::size_t first, const std::vector<std::size_t>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // This sorts the indices, not the words. For example, places {2, 0, 1} give order {1, 2, 0},
    // so word first + 1 comes first. Words before first are not touched.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return places[a] < places[b]; });
    std::vector<CollectedWord> ordered;
    ordered.reserve(order.size());
    for (std::size_t k : order) ordered.push_back(words_[first + k]);
    std::copy(ordered.begin(), ordered.end(), words_.begin() + static_cast<std::ptrdiff_t>(first));
}

void EntryCollector::reverse() {
    std::vector<CollectedWord> words;
    std::vector<Span> translations;
    words.reserve(translations_.size());
    translations.reserve(translations_.size());
    for (const CollectedWord& word : words_) {
        for (std::uint32_t i = 0; i < word.count; ++i) {
            // Each old translation becomes a word with exactly one translation, which is the old
            // headword's span. The arena is unchanged and only spans move, so both vectors get one
            // element per old translation.
            words.push_back({translations_[word.first + i], static_cast<std::uint32_t>(translations.size()), 1});
            translations.push_back(word.head);
        }
    }
    words_ = std::move(words);
    translations_ = std::move(translations);
}

void EntryCollector::to_stored_set() {
    if (charset_ != Charset::cp866) return;
    // The mapping is one byte to one byte in place, so every span keeps its offset and length.
    for (char& c : arena_) c = static_cast<char>(encoding::r_set_to_stored(static_cast<std::uint8_t>(c)));
}

}  // namespace dict_import
