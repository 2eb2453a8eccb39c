// Adapter from the importer to the dictionary store: its comparison, its Cyrillic
// conversion, and its coding run on a Program of their own holding the table.
#include "import/store_bridge.h"

#include <cstring>
#include <memory>

#include "dictionary/index_search.h"
#include "dictionary/r_set_map.h"
#include "dictionary/word_coding.h"
#include "pc/pc.h"
#include "program/program.h"

namespace dict_import {
namespace {

// A program that only codes: its substitution table and character set are set
// from the caller's table before each use.
struct CodingProgram {
    pc::Pc machine{""};
    Program program{machine};

    void load(const TableEntries& table, int cyrillic_set) {
        program.config.cyrillic_set = static_cast<std::int16_t>(cyrillic_set);
        auto& slots = program.store.subst_table;
        slots = {};
        for (int k = 1; k <= 255; ++k)
            std::strncpy(slots[static_cast<std::size_t>(k)].data(), table[static_cast<std::size_t>(k)].c_str(),
                         dictionary::SUBST_SLOT - 1);
        slots[SPACE_CODE] = {' ', 0};
    }
};

CodingProgram& coding_program() {
    static CodingProgram instance;
    return instance;
}

}  // namespace

int compare_words(const char* a, const char* b) { return dictionary::compare_words(a, b); }

std::uint8_t r_set_to_stored(std::uint8_t byte) { return dictionary::r_set_to_stored(byte); }
std::uint8_t stored_to_r_set(std::uint8_t byte) { return dictionary::stored_to_r_set(byte); }

std::string encode_word(const TableEntries& table, int cyrillic_set, std::string_view text) {
    CodingProgram& coder = coding_program();
    coder.load(table, cyrillic_set);
    std::string input(text.substr(0, WORD_MAX));
    std::uint8_t coded[WORD_MAX + 1] = {};
    dictionary::encode_word(coder.program, input.c_str(), coded);
    return std::string(reinterpret_cast<const char*>(coded));
}

std::string decode_word(const TableEntries& table, int cyrillic_set, std::string_view coded) {
    CodingProgram& coder = coding_program();
    coder.load(table, cyrillic_set);
    std::string input(coded);
    char text[4 * 255 + 1] = {};
    dictionary::decode_word(coder.program, reinterpret_cast<const std::uint8_t*>(input.c_str()), text, sizeof text);
    return text;
}

}  // namespace dict_import
