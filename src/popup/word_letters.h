// The character classes by which a word is told apart on the text screen: ASCII
// letters, ASCII punctuation and the extra letters of the active character set.
// Pure: each test takes the character and, where it matters, the Cyrillic set.
#pragma once

#include <cstdint>

#include "dictionary/dictionary_identity.h"

namespace popup {

// The Cyrillic set whose extra letters are EXTRA_LETTERS_A (code page 866).
constexpr std::int16_t CYRILLIC_SET_866 = 2;

// Extra letters under code page 866 and under every other setting, as terminated
// strings; EXTRA_LETTERS_A holds two of its codes twice.
constexpr int EXTRA_LETTERS_A_COUNT = 64;
constexpr int EXTRA_LETTERS_B_COUNT = 77;
extern const std::uint8_t EXTRA_LETTERS_A[EXTRA_LETTERS_A_COUNT + 1];
extern const std::uint8_t EXTRA_LETTERS_B[EXTRA_LETTERS_B_COUNT + 1];

// True when c is one of the characters of the terminated string; the terminator
// never matches.
bool is_in_set(std::uint8_t c, const std::uint8_t* set);

bool is_ascii_letter(std::uint8_t c);
// Printable, not a letter, not a digit, not the blank.
bool is_ascii_punct(std::uint8_t c);
bool is_upper_case_letter(std::uint8_t c);
// An ASCII letter or one of the extra letters of the Cyrillic set in force.
bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set);
// The same, and while the Croatian dictionary is the active one (language_id 5) the
// ten national codes too, which show its letters č ć š ž đ Č Ć Š Ž Đ.
bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set, dictionary::LanguageId language_id);
// The same; with whole_alphabet (while base forms are on) under code page 866 also the
// Russian letters EXTRA_LETTERS_A leaves out (О Ш Щ Ъ Ё ё), so that the first word of
// a sentence ("Отец") and a word written with ё are read whole.
bool is_word_letter(std::uint8_t c, std::int16_t cyrillic_set, dictionary::LanguageId language_id, bool whole_alphabet);

}  // namespace popup
