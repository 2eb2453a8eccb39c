// The one table between Unicode and a dictionary's letters, for each character set:
// code page 437; the Croatian 7-bit variant (the letters of JUS I.B1.002 on
// @ [ \ ] ^ ` { | } ~, code page 437 above 7Fh); code page 866 for the Russian
// dictionary (the r set, which the word coding takes on to the stored set).
// Characters a set lacks go through the transliteration table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/charset.h"

namespace encoding {

// How a character the set lacks is written: with its whole transliteration (a
// translation: "…" as "..."), or as the one code a screen cell holds for it (a
// headword, so that the word written on a screen is found: "…" as "?").
enum class Spelling { text, cells };

class LetterTable {
public:
    explicit LetterTable(Charset charset);

    // The code that shows ch in this set; nothing when none does.
    std::optional<std::uint8_t> code_of(char32_t ch) const;
    // The Unicode character a code of the set shows (0 for a code that is no text).
    char32_t character_of(std::uint8_t code) const { return from_code_[code]; }

    // Appends the text in the set to out, transliterating what the set lacks. Returns
    // the offset of the first malformed UTF-8 sequence (out then holds the text
    // before it), or npos.
    std::size_t convert(std::string_view utf8, std::string& out, Spelling spelling = Spelling::text);
    // Characters that neither the set nor the transliteration covers; each became "?".
    std::size_t unknown_count() const { return unknown_; }

    // The one code a screen cell holds for ch (see encoding::cell_code).
    std::uint8_t cell_code(char32_t ch) const;

private:
    std::array<std::int16_t, 0x10000> to_code_{};  // -1: not in the set
    std::array<char32_t, 256> from_code_{};
    std::size_t unknown_ = 0;
};

}  // namespace encoding
