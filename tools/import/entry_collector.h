// Collects the entries of a source as they are read: headwords and translations
// converted to the dictionary's code page, fitted to 76 characters, in one arena
// of zero-terminated texts. Sorting and merging come after (word_list.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/letter_table.h"

namespace dict_import {

// A dictionary's character set, from the table of dictionary identities.
using Charset = encoding::Charset;

constexpr std::size_t TEXT_MAX = 76;  // longest headword or translation
constexpr std::size_t LIST_MAX = 50;  // translations the picker can reach

// A zero-terminated text in the arena.
struct Span {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct CollectedWord {
    Span head;
    std::uint32_t first = 0;  // first translation in translations
    std::uint32_t count = 0;
};

struct ImportCounts {
    std::size_t entries = 0;            // entries read from the source
    std::size_t skipped_long = 0;       // headwords longer than 76 characters
    std::size_t skipped_empty = 0;      // no headword, or (sources that require one) no translation
    std::size_t skipped_defective = 0;  // dropped for a known defect of the source
    std::size_t split_pieces = 0;       // translations cut into pieces at spaces
    std::size_t dropped_words = 0;      // translation words longer than 76 characters
};

// Hears each headword and translation as it is converted: its source text, the text
// in the dictionary's set (before trimming and fitting), and whether it is a
// headword. The check of the import against the screen listens with it.
using ConversionWatch = std::function<void(std::string_view utf8, std::string_view converted, bool headword)>;

class EntryCollector {
public:
    // With keep_empty, words without translation and empty translations are kept
    // (a tsv source holds exactly what a dictionary holds).
    EntryCollector(Charset charset, bool keep_empty);

    // Starts an entry. Returns npos, or the offset of malformed UTF-8 in the headword.
    std::size_t begin_entry(std::string_view headword);
    // Adds one translation to the current entry (ignored when the entry was skipped).
    std::size_t add_translation(std::string_view translation);
    void end_entry();
    // Puts the words from first on in the order of their places: places[k] is where
    // the entry of word first + k stands in the source, when entries were collected
    // in another order.
    void order_words(std::size_t first, const std::vector<std::size_t>& places);
    // Makes every translation a headword whose translation is the old headword.
    void reverse();
    // Takes every text to the character set the dictionary files hold: code page 866
    // text of the Russian dictionary to the stored set; other texts stay as they are.
    void to_stored_set();

    const std::string& arena() const { return arena_; }
    const char* text(Span span) const { return arena_.data() + span.offset; }
    std::string_view view(Span span) const { return {arena_.data() + span.offset, span.length}; }
    const std::vector<CollectedWord>& words() const { return words_; }
    const std::vector<Span>& translations() const { return translations_; }
    ImportCounts& counts() { return counts_; }
    const ImportCounts& counts() const { return counts_; }
    encoding::LetterTable& converter() { return converter_; }
    Charset charset() const { return charset_; }
    void watch(ConversionWatch watch) { watch_ = std::move(watch); }

private:
    Span store(std::string_view bytes);
    std::size_t convert(std::string_view utf8, bool headword);

    Charset charset_;
    encoding::LetterTable converter_;
    bool keep_empty_;
    bool in_entry_ = false;
    std::string scratch_;
    std::string arena_;
    std::vector<CollectedWord> words_;
    std::vector<Span> translations_;
    ImportCounts counts_;
    ConversionWatch watch_;
};

}  // namespace dict_import
