// The program's coding: the loading of its substitution table from the dictionary's
// .sbs file, and coding through that table in its character set.
#include <string>

#include "dictionary/active_dictionary.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"
#include "program/machine.h"

namespace dictionary {

bool load_subst_table(Program& p) {
    auto& table = store_of(p).subst_table;
    table = {};
    auto& dos = machine_of(p).dos();
    pc::FileHandle file = dos.open(active_dictionary(p).sbs_path, pc::OpenMode::read, true);
    if (file == pc::INVALID_HANDLE) return false;
    std::string text;
    char buffer[512];
    for (std::int32_t got; (got = dos.read(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    dos.close(file);
    table = parse_subst_table(text);
    return true;
}

void encode_word(const Program& p, const char* text, std::uint8_t* coded) {
    encode_word(store_of(p).subst_table, active_dictionary(p).cyrillic_set, text, coded);
}

void decode_word(const Program& p, const std::uint8_t* coded, char* text, std::size_t text_size) {
    decode_word(store_of(p).subst_table, active_dictionary(p).cyrillic_set, coded, text, text_size);
}

}  // namespace dictionary
