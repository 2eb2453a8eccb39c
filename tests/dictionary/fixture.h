// Small dictionaries built in the test: a substitution table written as a .sbs file
// and the dictionary's paths set in the program's file set, on an empty drive.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/rig.h"

namespace dictionary_test {

// A .sbs file of 255 lines: the given entries by code; every other entry "#nnn"
// (its code in three digits, text that no test word holds), entry 254 "?".
std::string sbs_file(const std::map<int, std::string>& entries, std::string_view line_end = "\n");

// The table most tests use: 1 th, 2 t, 3 h, 4 e, 5 ea, 40 a, the other letters of
// both cases, digits, "-", and the stored bytes 80h to AFh and E0h to FDh.
std::map<int, std::string> letter_table();

// Coded bytes of a list of codes.
std::string codes(std::initializer_list<int> list);

class Dict {
public:
    explicit Dict(const std::map<int, std::string>& table = letter_table(), std::int16_t cyrillic_set = 0);

    // Loads the table and opens (or creates) the dictionary files.
    void open();
    // Host file contents of the dictionary file with this extension ("ndx").
    std::string file(std::string_view extension) const;
    void write(std::string_view extension, std::string_view bytes) const;
    std::string relative(std::string_view extension) const;

    rig::Rig rig{rig::Drive::empty};
    Program& p = rig.program;
};

struct Entry {
    std::string word;
    std::vector<std::string> translations;
    bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& entry, std::ostream* out);

// Writes the three files of a dictionary holding these words in this order (with the
// end record last), coded through dict's table, then opens it.
void build_dictionary(Dict& dict, const std::vector<Entry>& entries);

// Every word of the index with its translations, in index order (end record excluded).
std::vector<Entry> read_dictionary(Program& p);

// Sets the dictionary's four data file paths in a program's file set.
void set_paths(Program& p);

}  // namespace dictionary_test
