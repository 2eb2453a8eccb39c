// Coding the sorted words into the dictionary files.
#include "import/dictionary_image.h"

#include <vector>

#include "import/import_error.h"

namespace dict_import {

CodedDictionary build_image(const EntryCollector& collected, const WordList& list, const TableEntries& table) {
    CodedDictionary result;
    result.sbs = table_file_text(table);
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
        if (entries.size() < word.count) entries.resize(word.count);
        for (std::uint32_t t = 0; t < word.count; ++t) {
            std::string_view text = collected.view(list.translations[word.first + t]);
            std::string& entry = entries[t];
            entry.clear();
            encoder.encode(text, entry);
            result.text_bytes += text.size();
            result.coded_bytes += entry.size();
        }
        if (!writer.add_word(coded, std::span<const std::string>(entries.data(), word.count)))
            throw ImportError("the dictionary is too large: a file would pass 16 MB, beyond what a 24-bit offset reaches");
    }
    result.files = writer.finish();
    return result;
}

}  // namespace dict_import
