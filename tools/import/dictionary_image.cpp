// Coding the sorted words into the dictionary files.
#include "import/dictionary_image.h"

#include <vector>

#include "import/import_error.h"

namespace dict_import {

namespace {

// The fewest codes a text of this many characters takes.
std::size_t least_codes(std::size_t characters) {
    // Each code holds at most MOST_PER_CODE characters, so this is a ceiling division giving a
    // lower bound on codes. If MOST_PER_CODE were 4, a text of 10 characters would need at least
    // (10 + 3) / 4 = 3 codes.
    constexpr std::size_t MOST_PER_CODE = dictionary::SUBST_SLOT - 1;
    return (characters + MOST_PER_CODE - 1) / MOST_PER_CODE;
}

[[noreturn]] void refuse(const char* file, std::size_t least) {
    throw ImportError("the dictionary is too large: " + std::string(file) + " would take at least " +
                      std::to_string(least) + " bytes, beyond the 16 MB a 24-bit offset reaches");
}

}  // namespace

void refuse_beyond_reach(const WordList& list) {
    // Both counts are lower bounds in bytes. They are checked before the table exists, so a
    // dictionary that can never fit is refused early.
    std::size_t sfx = 1, rec = 1;  // their first bytes
    for (const CollectedWord& word : list.words) {
        std::size_t head = least_codes(word.head.length);
        // Only the codes past the first HEAD_LEN go to the tail file, plus one more byte. If
        // HEAD_LEN were 6, a head of 9 codes would add 9 - 6 + 1 = 4 bytes.
        if (head > static_cast<std::size_t>(dictionary::HEAD_LEN)) sfx += head - dictionary::HEAD_LEN + 1;
        rec += 1;  // the list's end byte
        // Each translation takes at least its codes plus one byte of its own.
        for (std::uint32_t t = 0; t < word.count; ++t) rec += least_codes(list.translations[word.first + t].length) + 1;
    }
    // The check uses >=, so a count exactly at OFFSET_LIMIT is already refused.
    if (sfx >= dictionary::OFFSET_LIMIT) refuse(".sfx", sfx);
    if (rec >= dictionary::OFFSET_LIMIT) refuse(".rec", rec);
}

CodedDictionary build_image(const EntryCollector& collected, const WordList& list, const TableEntries& table) {
    CodedDictionary result;
    result.sbs = table_file_text(table);
    // The same table codes both headwords and translations. The counts in result compare text
    // bytes with coded bytes.
    FastEncoder encoder(table);
    dictionary::ImageWriter writer;
    std::string coded;
    std::vector<std::string> entries;
    for (const CollectedWord& word : list.words) {
        coded.clear();
        std::string_view head = collected.view(word.head);
        encoder.encode(head, coded);
        result.text_bytes += head.size();
        result.coded_bytes += coded.size();
        // The strings in entries are reused from word to word, so the vector only grows. It can be
        // longer than word.count, and the span below passes just the first word.count of them.
        if (entries.size() < word.count) entries.resize(word.count);
        for (std::uint32_t t = 0; t < word.count; ++t) {
            std::string_view text = collected.view(list.translations[word.first + t]);
            std::string& entry = entries[t];
            entry.clear();
            encoder.encode(text, entry);
            result.text_bytes += text.size();
            result.coded_bytes += entry.size();
        }
        // add_word reports false instead of throwing. A refusal here can still come after
        // refuse_beyond_reach let the list through, because that check counts only the fewest
        // possible codes.
        if (!writer.add_word(coded, std::span<const std::string>(entries.data(), word.count)))
            throw ImportError(
                "the dictionary is too large: a file would pass 16 MB, beyond what a 24-bit offset reaches");
    }
    result.files = writer.finish();
    return result;
}

}  // namespace dict_import
