// Test helper: reads a dictionary's four files back, checking the file format on
// the way (record size, end record, storable offsets, first bytes, list ends).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "import/dictionary_image.h"
#include "import/output_files.h"
#include "import/store_bridge.h"

namespace import_test {

struct Word {
    std::string head;
    std::vector<std::string> translations;
    bool operator==(const Word&) const = default;
};

struct ReadBack {
    dict_import::TableEntries table;
    std::vector<Word> words;
    std::string ndx, sfx, rec;
};

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::uint32_t offset_at(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8 |
           static_cast<unsigned char>(bytes[at + 2]) << 16;
}

inline ReadBack read_dictionary(const std::filesystem::path& folder, const std::string& name, int cyrillic_set = 0) {
    ReadBack r;
    std::string sbs = slurp(dict_import::path_in_folder(folder.string(), name + ".sbs").value());
    std::size_t start = 0;
    for (int k = 1; k <= 255; ++k) {
        std::size_t end = sbs.find('\n', start);
        r.table[k] = sbs.substr(start, end - start);
        start = end + 1;
    }
    r.ndx = slurp(dict_import::path_in_folder(folder.string(), name + ".ndx").value());
    r.sfx = slurp(dict_import::path_in_folder(folder.string(), name + ".sfx").value());
    r.rec = slurp(dict_import::path_in_folder(folder.string(), name + ".rec").value());
    EXPECT_EQ(r.ndx.size() % 11, 0u);
    EXPECT_EQ(r.ndx.substr(r.ndx.size() - 11), std::string(11, ' '));
    EXPECT_EQ(r.sfx[0], ' ');
    EXPECT_EQ(r.rec[0], '*');
    for (std::size_t at = 0; at + 11 < r.ndx.size(); at += 11) {
        std::string coded = r.ndx.substr(at, 5);
        coded = coded.substr(0, coded.find('\0'));
        std::uint32_t tail = offset_at(r.ndx, at + 5);
        std::uint32_t list = offset_at(r.ndx, at + 8);
        EXPECT_TRUE(dict_import::storable(tail));
        EXPECT_TRUE(dict_import::storable(list));
        if (tail) {
            EXPECT_EQ(coded.size(), 5u);
            coded += std::string(r.sfx.c_str() + tail);
        }
        EXPECT_LE(coded.size(), 76u);
        Word word{dict_import::decode_word(r.table, cyrillic_set, coded), {}};
        std::size_t p = list;
        while (p < r.rec.size() && r.rec[p] != '*') {
            std::size_t end = r.rec.find('\0', p);
            word.translations.push_back(dict_import::decode_word(r.table, cyrillic_set, r.rec.substr(p, end - p)));
            p = end + 1;
        }
        EXPECT_LT(p, r.rec.size()) << "list of " << word.head << " has no end";
        r.words.push_back(word);
    }
    return r;
}

}  // namespace import_test
