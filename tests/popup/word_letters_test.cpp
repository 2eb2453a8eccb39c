// The character classes of words on screen, checked code by code against their
// description as ranges.
#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

#include "popup/word_letters.h"

namespace {

bool in(int c, int low, int high) { return c >= low && c <= high; }

bool ascii_letter(int c) { return in(c, 'A', 'Z') || in(c, 'a', 'z'); }

// Code page 866: 21h, 27h, 80h to 8Dh, 8Fh to 97h, 9Bh to AFh and E0h to EFh.
bool cp866_extra(int c) {
    return c == 0x21 || c == 0x27 || in(c, 0x80, 0x8D) || in(c, 0x8F, 0x97) || in(c, 0x9B, 0xAF) || in(c, 0xE0, 0xEF);
}

// Every other setting: 7Fh, 80h to ADh and E0h to FDh.
bool other_extra(int c) { return c == 0x7F || in(c, 0x80, 0xAD) || in(c, 0xE0, 0xFD); }

TEST(WordLetters, EveryCodeFollowsTheCharacterSetInForce) {
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        EXPECT_EQ(popup::is_word_letter(code, 2), ascii_letter(c) || cp866_extra(c)) << std::hex << c;
        for (int set : {0, 1})
            EXPECT_EQ(popup::is_word_letter(code, static_cast<std::int16_t>(set)), ascii_letter(c) || other_extra(c))
                << std::hex << c;
        EXPECT_EQ(popup::is_ascii_punct(code), c < 0x80 && std::ispunct(c) != 0) << std::hex << c;
        EXPECT_EQ(popup::is_upper_case_letter(code), in(c, 'A', 'Z')) << std::hex << c;
    }
}

TEST(WordLetters, UnderCroengTheTenNationalCodesAreLettersToo) {
    const std::string_view national = "@[\\]^`{|}~";
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        const bool is_national = c < 0x80 && national.find(static_cast<char>(c)) != std::string_view::npos;
        EXPECT_EQ(popup::is_word_letter(code, 0, dictionary::LANG_CROENG),
                  ascii_letter(c) || other_extra(c) || is_national)
            << std::hex << c;
        for (dictionary::LanguageId language :
             {dictionary::LANG_DANENG, dictionary::LANG_RUSENG, dictionary::LANG_OTHER})
            EXPECT_EQ(popup::is_word_letter(code, 0, language), popup::is_word_letter(code, 0)) << std::hex << c;
    }
}

TEST(WordLetters, WithBaseFormsTheWholeRussianAlphabetIsLettersUnderCodePage866) {
    // О Ш Щ Ъ Ё ё, which the set leaves out, and nothing else changes.
    auto left_out = [](int c) { return c == 0x8E || in(c, 0x98, 0x9A) || c == 0xF0 || c == 0xF1; };
    for (int c = 0; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        EXPECT_EQ(popup::is_word_letter(code, 2, dictionary::LANG_RUSENG, true),
                  popup::is_word_letter(code, 2) || left_out(c))
            << std::hex << c;
        EXPECT_EQ(popup::is_word_letter(code, 2, dictionary::LANG_RUSENG, false), popup::is_word_letter(code, 2));
        EXPECT_EQ(popup::is_word_letter(code, 0, dictionary::LANG_CROENG, true),
                  popup::is_word_letter(code, 0, dictionary::LANG_CROENG));
    }
}

TEST(WordLetters, TheTerminatorOfASetNeverMatches) {
    EXPECT_FALSE(popup::is_in_set(0, popup::EXTRA_LETTERS_A));
    EXPECT_FALSE(popup::is_in_set(0, popup::EXTRA_LETTERS_B));
    EXPECT_EQ(popup::EXTRA_LETTERS_A[popup::EXTRA_LETTERS_A_COUNT], 0);
    EXPECT_EQ(popup::EXTRA_LETTERS_B[popup::EXTRA_LETTERS_B_COUNT], 0);
}

}  // namespace
