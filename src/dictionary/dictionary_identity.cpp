// The table of dictionary identities.
#include "dictionary/dictionary_identity.h"

#include <array>

#include "dictionary/word_order.h"

namespace dictionary {
namespace {

// name      language_id   character set      code page   (in the order the names are compared)
constexpr std::array<DictionaryIdentity, 6> KNOWN_DICTIONARIES{{
    {"engspa", LANG_ENGSPA, Charset::cp437, 437},
    {"poreng", LANG_PORENG, Charset::cp437, 437},
    {"daneng", LANG_DANENG, Charset::cp437, 437},
    {"ruseng", LANG_RUSENG, Charset::cp866, 866},
    {"gereng", LANG_GERENG, Charset::cp437, 437},
    {"croeng", LANG_CROENG, Charset::croatian, 437},
}};
static_assert(KNOWN_DICTIONARIES.size() == 6);

// Returned for every name not in the table, an empty name included.
constexpr DictionaryIdentity USER_DICTIONARY = {"", LANG_OTHER, Charset::cp437, 437};

// Lengths must match first; then each byte goes through fold_letter as an unsigned value from 0 to
// 255.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold_letter(static_cast<unsigned char>(a[i])) != fold_letter(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The first match in table order wins; the reference is to a namespace-scope constant, so it stays
// valid for the program's life.
const DictionaryIdentity& identity_of(std::string_view name) {
    for (const DictionaryIdentity& known : KNOWN_DICTIONARIES)
        if (same_name(name, known.name)) return known;
    return USER_DICTIONARY;
}

// Only cp866 maps to R_CHARACTER_SET; the croatian and cp437 sets both give 0.
std::int16_t code_page_cyrillic_set(Charset charset) { return charset == Charset::cp866 ? R_CHARACTER_SET : 0; }

}  // namespace dictionary
