// The dictionaries known by name: each one's language pair, the character set its
// files hold and the code page its text is shown in. Every other name is a
// dictionary that a user created, in code page 437.
#pragma once

#include <cstdint>
#include <string_view>

#include "encoding/charset.h"

namespace dictionary {

enum LanguageId : std::int16_t {
    LANG_DANENG = 0,
    LANG_ENGSPA = 1,
    LANG_GERENG = 2,
    LANG_PORENG = 3,
    LANG_RUSENG = 4,
    LANG_CROENG = 5,
    LANG_OTHER = 6,  // a dictionary that a user created
};

using Charset = encoding::Charset;

// The Russian character sets (cyrillic_set): 1 shows the stored set itself, 2 the r set.
constexpr std::int16_t STORED_CHARACTER_SET = 1;
constexpr std::int16_t R_CHARACTER_SET = 2;

struct DictionaryIdentity {
    std::string_view name;  // empty for a dictionary that a user created
    LanguageId language_id;
    Charset charset;
    int code_page;  // of the text on screen when the r set is chosen
};

// The identity of a dictionary name; letter case of a to z is ignored.
const DictionaryIdentity& identity_of(std::string_view name);

// The cyrillic_set under which a dictionary's text is code page text: 2 for the
// Russian dictionary (its files convert through the r set), 0 for every other.
std::int16_t code_page_cyrillic_set(Charset charset);

}  // namespace dictionary
