// The character classes of words on the text screen.
#include "popup/word_letters.h"

#include "dictionary/dictionary_identity.h"
#include "encoding/national_letters.h"

namespace popup {

// Letters of code page 866 beyond ASCII, and the two marks that count as letters
// there, in their stored order (two codes stand twice).
const std::uint8_t EXTRA_LETTERS_A[EXTRA_LETTERS_A_COUNT + 1] = {
    // 0     1     2     3     4     5     6     7     8     9     A     B     C     D     E     F
    0x27, 0xA0, 0x85, 0x84, 0x83, 0x91, 0x92, 0x86, 0x8F, 0x82, 0x8A, 0x89, 0x88, 0xA1, 0x8D, 0x8B,  // 00
    0x8C, 0xA2, 0x95, 0x94, 0x93, 0xA3, 0x97, 0x81, 0x96, 0x90, 0xA4, 0xA5, 0x87, 0x80, 0xE1, 0xA8,  // 10
    0xAD, 0x21, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA6, 0xA7, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,  // 20
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,  // 30
    0x00,
};

// Accented and other letters of code page 437 and its relatives: 80h to ADh, E0h to
// FDh, then 7Fh.
const std::uint8_t EXTRA_LETTERS_B[EXTRA_LETTERS_B_COUNT + 1] = {
    // 0     1     2     3     4     5     6     7     8     9     A     B     C     D     E     F
    0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F,  // 00
    0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F,  // 10
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xE0, 0xE1,  // 20
    0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1,  // 30
    0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0x7F,                    // 40
    0x00,
};

bool is_in_set(std::uint8_t c, const std::uint8_t* set) {
    for (; *set != 0; ++set)
        if (*set == c) return true;
    return false;
}

bool is_ascii_letter(std::uint8_t c) { return is_upper_case_letter(c) || (c >= 'a' && c <= 'z'); }

bool is_ascii_punct(std::uint8_t c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

bool is_upper_case_letter(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }

bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set) {
    const std::uint8_t* extra = cyrillic_set == CYRILLIC_SET_866 ? EXTRA_LETTERS_A : EXTRA_LETTERS_B;
    return is_ascii_letter(c) || is_in_set(c, extra);
}

bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set, dictionary::LanguageId language_id) {
    if (language_id == dictionary::LANG_CROENG && encoding::national_letter(c)) return true;
    return is_word_letter(c, cyrillic_set);
}

bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set, dictionary::LanguageId language_id,
                    bool whole_alphabet) {
    // О Ш Щ Ъ Ё ё: the Russian letters EXTRA_LETTERS_A leaves out.
    static constexpr std::uint8_t LEFT_OUT_OF_A[] = {0x8E, 0x98, 0x99, 0x9A, 0xF0, 0xF1, 0x00};
    if (whole_alphabet && cyrillic_set == CYRILLIC_SET_866 && is_in_set(c, LEFT_OUT_OF_A)) return true;
    return is_word_letter(c, cyrillic_set, language_id);
}

}  // namespace popup
