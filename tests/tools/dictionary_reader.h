// Test helper: reads a dictionary's four files back through the format's own readers,
// checking the format on the way (record size, end record, storable offsets, first
// bytes, list ends).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/dictionary_image.h"
#include "dictionary/word_coding.h"
#include "import/output_files.h"
#include "import/subst_builder.h"

namespace import_test {

// One dictionary entry as read back: the decoded head word and its decoded translations in list
// order.
struct Word {
    std::string head;
    std::vector<std::string> translations;
    bool operator==(const Word&) const = default;
};

struct ReadBack {
    dict_import::TableEntries lines;  // the .sbs file's lines 1 to 255 as written
    dictionary::SubstTable table;     // the table the program loads from them
    std::vector<Word> words;
    // The raw bytes of the .ndx, .sfx and .rec files.
    std::string ndx, sfx, rec;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A coded text decoded in the set of cyrillic_set (the screen set).
inline std::string decoded(const ReadBack& r, int cyrillic_set, const std::string& coded) {
    // decode_word writes at most sizeof text bytes. The result is taken as a C string, so it ends
    // at the first NUL.
    char text[4 * dictionary::SUBST_ENTRIES];
    dictionary::decode_word(r.table, static_cast<std::int16_t>(cyrillic_set),
                            reinterpret_cast<const std::uint8_t*>(coded.c_str()), text, sizeof text);
    return text;
}

inline ReadBack read_dictionary(const std::filesystem::path& folder, const std::string& name, int cyrillic_set = 0) {
    ReadBack r;
    auto file = [&](const char* extension) {
        return slurp(dict_import::path_in_folder(folder.string(), name + extension).value());
    };
    std::string sbs = file(".sbs");
    r.table = dictionary::parse_subst_table(sbs);
    for (std::size_t k = 1, start = 0; k <= 255 && start < sbs.size(); ++k) {
        std::size_t end = sbs.find('\n', start);
        r.lines[k] = sbs.substr(start, end - start);
        start = end + 1;
    }
    r.ndx = file(".ndx");
    r.sfx = file(".sfx");
    r.rec = file(".rec");
    // The index must be made of whole records, and its last record must be the end record. The
    // .sfx file must start with a space and the .rec file with '*'.
    EXPECT_EQ(r.ndx.size() % dictionary::RECORD_SIZE, 0u);
    dictionary::IndexRecord record;
    std::size_t count = dictionary::whole_records(r.ndx);
    EXPECT_TRUE(count > 0 && dictionary::record_at(r.ndx, count - 1, record) && record == dictionary::END_RECORD);
    EXPECT_EQ(r.sfx[0], ' ');
    EXPECT_EQ(r.rec[0], '*');
    // Every record except the end record is checked and turned into a Word, in index order.
    for (std::size_t n = 0; n + 1 < count; ++n) {
        dictionary::record_at(r.ndx, n, record);
        EXPECT_TRUE(dictionary::storable(record.tail_offset));
        EXPECT_TRUE(dictionary::storable(record.list_offset));
        std::uint32_t tail = dictionary::read_offset(record.tail_offset);
        // A nonzero tail offset must lead to a sound tail in .sfx, and the record's head then
        // holds exactly 5 codes.
        if (tail) {
            dictionary::TailState state;
            dictionary::read_tail(r.sfx, tail, &state);
            EXPECT_EQ(dictionary::head_codes(record).size(), 5u);
            EXPECT_EQ(state, dictionary::TailState::sound);
        }
        // The head is the word's codes, rebuilt from .sfx and the record, then decoded in the
        // chosen character set.
        Word word{decoded(r, cyrillic_set, dictionary::word_codes(r.sfx, record)), {}};
        // The list offset points into .rec. Each entry read there must end soundly and is decoded
        // the same way as the head.
        dictionary::ListRead list = dictionary::read_list(r.rec, dictionary::read_offset(record.list_offset));
        EXPECT_EQ(list.state, dictionary::ListState::sound) << "list of " << word.head;
        for (const std::string& entry : list.entries) word.translations.push_back(decoded(r, cyrillic_set, entry));
        r.words.push_back(word);
    }
    return r;
}

}  // namespace import_test
