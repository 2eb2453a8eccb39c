// The head line of a FreeDict entry: HEADWORD /IPA/ [(ABBR /IPA/)] [<pos, ...>].
#pragma once

#include <string>
#include <string_view>

namespace dict_import {

struct HeadLine {
    std::string_view headword;
    std::string_view pronunciation;  // between the slashes; empty when there is none
};

// The headword ends at the first " /" that opens a pronunciation after which only
// an abbreviation in brackets or a <tag> follows; a headword may hold "/" itself.
HeadLine parse_head_line(std::string_view line);

// A headword that the source cut at its length limit: an unclosed bracket at its
// end goes, trailing blanks and commas go, and "..." marks the cut.
std::string mark_cut_headword(std::string_view headword);

// Number of characters of UTF-8 text.
std::size_t utf8_length(std::string_view text);

}  // namespace dict_import
