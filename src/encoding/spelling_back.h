// The way back from a dictionary's letters to the Unicode a word was written in, for
// asking a speller about a word read from a screen or a dictionary: a code stands for
// its own character and for each letter of the language that the transliteration
// writes as that code (ø as ö, ã as a, œ as ?).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/letter_table.h"

namespace encoding {

class SpellingBack {
public:
    // letters: the letters the language writes, most used first (a speller's TRY
    // letters). A code's own character comes first unless the language lists a letter
    // it stands for before it (Danish ø before ö).
    SpellingBack(const LetterTable& table, std::u32string_view letters);

    // The Unicode spellings (UTF-8) that codes may stand for, at most `most` of them:
    // each code's likeliest letter first, then the spellings that take another letter
    // at one place, then at two, and so on. None when a code shows no character.
    std::vector<std::string> spellings(std::string_view codes, std::size_t most) const;

private:
    std::array<std::u32string, 256> letters_of_code_{};  // likeliest first; empty: no text
};

}  // namespace encoding
