// Building a substitution table optimised for a dictionary's text, and coding with
// it quickly. The table obeys the program's rules: entries 1 to 255 non-empty and at
// most 4 characters, 119 a space, 254 one character, every group before the shorter
// entries that begin it (coding takes the first entry that matches, so this order
// makes it take the longest). Entry 42 is never produced for any text: a list entry
// holding code 42 would read back cut at it, as 2Ah ends a list.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_format.h"

namespace dict_import {

// Entries 1 to 255 of a substitution table, as their texts (entry 0 unused).
using TableEntries = std::array<std::string, dictionary::SUBST_ENTRIES>;

using dictionary::SPACE_CODE;
using dictionary::UNMATCHED_CODE;
// The code no text may take: as a byte of a list entry it would end the list.
constexpr int LIST_END_CODE = dictionary::LIST_END;

// How much text the builder learns from: large texts are sampled, and candidate
// groups are judged on a part of the sample.
struct TableTraining {
    std::size_t sample_bytes = 1u << 20;
    std::size_t judging_bytes = 1u << 18;
};

// Builds a table for texts in the stored character set.
TableEntries build_table(const std::vector<std::string_view>& texts, const TableTraining& training = {});

// Codes stored-set text as the program's encode_word does (first matching entry in
// table order), with the candidates of each first byte listed ahead of time.
class FastEncoder {
public:
    explicit FastEncoder(const TableEntries& table);
    // Appends the codes of text (stored set) to out, without a terminator.
    void encode(std::string_view text, std::string& out) const;

private:
    struct Candidate {
        std::uint32_t bytes;  // up to four bytes, first byte lowest
        std::uint8_t length;
        std::uint8_t code;
    };
    // The entries that can match where the text starts with bytes b0 b1, in table
    // order: candidates_[first_[b0 * 256 + b1] ... first_[b0 * 256 + b1 + 1]).
    std::vector<Candidate> candidates_;
    std::vector<std::uint32_t> first_;
    std::size_t unmatched_step_ = 1;
};

// Reads the program's text form of a table (one entry per line, LF ends a line).
std::string table_file_text(const TableEntries& table);

}  // namespace dict_import
