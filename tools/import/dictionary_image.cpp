// Building the dictionary files in memory.
#include "import/dictionary_image.h"

#include "import/import_error.h"
#include "import/subst_builder.h"

namespace dict_import {
namespace {

void put_offset(std::string& out, std::uint32_t offset) {
    for (int i = 0; i < 3; ++i) out += static_cast<char>((offset >> (8 * i)) & 0xFF);
}

// Pads file with filler until its length is a storable offset; returns that offset.
std::uint32_t reserve_offset(std::string& file, char filler, const char* name) {
    while (!storable(static_cast<std::uint32_t>(file.size()))) file += filler;
    if (file.size() >= OFFSET_LIMIT)
        throw ImportError(std::string("the dictionary is too large: its ") + name +
                          " file would pass 16 MB, beyond what a 24-bit offset reaches");
    return static_cast<std::uint32_t>(file.size());
}

// Every so many texts, the coding is checked against the store's own encode_word.
constexpr std::size_t CHECK_EVERY = 499;
constexpr char SFX_FIRST_BYTE = ' ';  // no tail starts at offset 0
constexpr char REC_FIRST_BYTE = '*';  // offset 0 reads as an empty list

void check_coding(const TableEntries& table, int cyrillic_set, std::string_view text, std::string_view coded,
                  std::size_t& counter) {
    if (++counter % CHECK_EVERY != 0) return;
    if (encode_word(table, cyrillic_set, text) != coded)
        throw ImportError("internal error: the fast coding differs from the program's for \"" + std::string(text) + "\"");
}

}  // namespace

bool storable(std::uint32_t offset) {
    bool seen_zero = false;
    for (int i = 0; i < 3; ++i) {
        std::uint32_t byte = (offset >> (8 * i)) & 0xFF;
        if (byte == 0) seen_zero = true;
        else if (seen_zero) return false;
    }
    return offset < OFFSET_LIMIT;
}

DictionaryImage build_image(const EntryCollector& collected, const WordList& list, const TableEntries& table,
                            int cyrillic_set) {
    DictionaryImage image;
    FastEncoder encoder(table, cyrillic_set);
    image.ndx.reserve((list.words.size() + 1) * RECORD_SIZE);
    image.sfx.assign(1, SFX_FIRST_BYTE);
    image.rec.assign(1, REC_FIRST_BYTE);
    image.sbs = table_file_text(table);
    std::string coded;
    std::size_t counter = 0;
    for (const CollectedWord& word : list.words) {
        coded.clear();
        std::string_view head = collected.view(word.head);
        encoder.encode(head, coded);
        image.text_bytes += head.size();
        image.coded_bytes += coded.size();
        check_coding(table, cyrillic_set, head, coded, counter);

        std::string record(RECORD_SIZE, '\0');
        coded.copy(record.data(), std::min(coded.size(), HEAD_LEN));
        std::uint32_t tail_offset = 0;
        if (coded.size() > HEAD_LEN) {
            tail_offset = reserve_offset(image.sfx, '0', ".sfx");
            image.sfx.append(coded, HEAD_LEN);
            image.sfx += '\0';
        }
        std::uint32_t list_offset = reserve_offset(image.rec, '*', ".rec");
        for (std::uint32_t t = 0; t < word.count; ++t) {
            std::string_view text = collected.view(list.translations[word.first + t]);
            std::size_t before = image.rec.size();
            encoder.encode(text, image.rec);
            image.text_bytes += text.size();
            image.coded_bytes += image.rec.size() - before;
            check_coding(table, cyrillic_set, text, std::string_view(image.rec).substr(before), counter);
            image.rec += '\0';
        }
        image.rec += '*';
        record.resize(HEAD_LEN);
        put_offset(record, tail_offset);
        put_offset(record, list_offset);
        image.ndx += record;
    }
    if (image.rec.size() >= OFFSET_LIMIT || image.sfx.size() >= OFFSET_LIMIT)
        throw ImportError("the dictionary is too large: a file would pass 16 MB");
    image.ndx.append(RECORD_SIZE, ' ');
    return image;
}

}  // namespace dict_import
