// Word coding through the substitution table, and the loading of that table from
// the dictionary's .sbs file. Empty entries never match, so coding always advances.
#include "dictionary/word_coding.h"

#include <cstring>

#include "dictionary/r_set_map.h"
#include "program/program.h"

namespace dictionary {
namespace {

constexpr int SBS_LINES = 255;
constexpr std::int16_t R_CHARACTER_SET = 2;

bool uses_r_set(const Program& p) { return p.config.cyrillic_set == R_CHARACTER_SET; }

std::size_t entry_length(const SubstEntry& entry) { return strnlen(entry.data(), SUBST_SLOT - 1); }

// Length of entry code when it matches at text; 0 when it does not match.
std::size_t match_length(const SubstEntry& entry, const char* text) {
    std::size_t length = entry_length(entry);
    if (length == 0) return 0;
    return std::strncmp(entry.data(), text, length) == 0 ? length : 0;
}

}  // namespace

bool load_subst_table(Program& p) {
    auto& table = p.store.subst_table;
    table = {};
    auto& dos = p.pc.dos();
    pc::FileHandle file = dos.open(p.config.files.sbs_path.data(), pc::OpenMode::read, true);
    if (file == pc::INVALID_HANDLE) return false;

    int line = 1;
    std::size_t column = 0;
    char buffer[128];
    while (line <= SBS_LINES) {
        std::int32_t got = dos.read(file, buffer, sizeof buffer);
        if (got <= 0) break;
        for (std::int32_t i = 0; i < got && line <= SBS_LINES; ++i) {
            if (buffer[i] == '\n') {
                ++line;
                column = 0;
            } else if (column < SUBST_SLOT - 1) {
                table[static_cast<std::size_t>(line)][column++] = buffer[i];
            }
        }
    }
    dos.close(file);
    table[SPACE_CODE] = {' ', 0};
    return true;
}

void encode_word(const Program& p, const char* text, std::uint8_t* coded) {
    const auto& table = p.store.subst_table;
    char work[WORD_SIZE] = {};
    std::size_t length = strnlen(text, WORD_MAX);
    std::memcpy(work, text, length);
    if (uses_r_set(p))
        for (std::size_t i = 0; i < length; ++i)
            work[i] = static_cast<char>(r_set_to_stored(static_cast<std::uint8_t>(work[i])));

    std::size_t at = 0;
    std::size_t out = 0;
    while (at < length) {
        std::uint8_t code = 0;
        std::size_t advance = 0;
        for (int k = 1; k < SUBST_ENTRIES && code == 0; ++k) {
            advance = match_length(table[static_cast<std::size_t>(k)], work + at);
            if (advance > 0) code = static_cast<std::uint8_t>(k);
        }
        if (code == 0) {
            code = UNMATCHED_CODE;
            advance = entry_length(table[UNMATCHED_CODE]);
            if (advance == 0) advance = 1;
            if (advance > length - at) advance = length - at;
        }
        coded[out++] = code;
        at += advance;
    }
    coded[out] = 0;
}

void decode_word(const Program& p, const std::uint8_t* coded, char* text, std::size_t text_size) {
    const auto& table = p.store.subst_table;
    std::size_t out = 0;
    for (; *coded != 0; ++coded) {
        const SubstEntry& entry = table[*coded];
        for (std::size_t i = 0; i < entry_length(entry) && out + 1 < text_size; ++i) text[out++] = entry[i];
    }
    text[out] = 0;
    if (uses_r_set(p))
        for (std::size_t i = 0; i < out; ++i)
            text[i] = static_cast<char>(stored_to_r_set(static_cast<std::uint8_t>(text[i])));
}

}  // namespace dictionary
