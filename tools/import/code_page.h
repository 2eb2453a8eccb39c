// Turning UTF-8 text into a dictionary's bytes: code page 437; the Croatian 7-bit
// variant (JUS I.B1.002 letters on @ [ \ ] ^ ` { | } ~, code page 437 above 7Fh);
// or code page 866 for the Russian dictionary (the importer takes its text on to the
// stored set). Characters the code page lacks go through the transliteration table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/dictionary_identity.h"

namespace dict_import {

// A dictionary's character set, from the table of dictionary identities.
using Charset = dictionary::Charset;

// The replacement of a character that a code page lacks, as UTF-8 text.
struct Transliteration {
    char32_t code_point;
    const char* replacement;
};
// The whole table, for documentation and tests.
std::basic_string_view<Transliteration> transliteration_table();

class TextConverter {
public:
    explicit TextConverter(Charset charset);

    // Appends the text in the code page to out. Returns the offset of the first
    // malformed UTF-8 sequence (out then holds the text before it), or npos.
    std::size_t convert(std::string_view utf8, std::string& out);
    // Characters that neither the code page nor the table covers; each became "?".
    std::size_t unknown_count() const { return unknown_; }
    // The Unicode character a byte of the code page shows (for export and tests).
    char32_t to_unicode(std::uint8_t byte) const { return from_byte_[byte]; }

private:
    void put(char32_t code_point, std::string& out, int depth);

    std::array<std::int16_t, 0x10000> to_byte_{};  // -1: not in the code page
    std::array<char32_t, 256> from_byte_{};
    std::size_t unknown_ = 0;
};

}  // namespace dict_import
