// The way back from a dictionary's letters to the Unicode a word was written in: a
// code's own character, and the language's letters the transliteration writes as it,
// in the order the language ranks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/letter_table.h"
#include "encoding/spelling_back.h"

namespace {

using encoding::Charset;
using encoding::LetterTable;
using encoding::SpellingBack;
using Spellings = std::vector<std::string>;

// The TRY lines of Debian's da_DK, pt_PT and de_DE, shortened.
constexpr char32_t DANISH[] = U"esrntliadkogmufbvphæøyjåcSMAKBHTLzRNEGéJVFDCwPIxOZ'.-UWqØYÅüXQöèóáúðëÆíÖäÜ";
constexpr char32_t PORTUGUESE[] = U"aerisontcdmlupvgbfzáhçqjíxãóéêâúõACMPSBTELGRIFVDkHJONôywUKXZWQÁYÍÉàÓèÂÚ";
constexpr char32_t GERMAN[] = U"esijanrtolcdugmphbyfvkwqxzäüößáéêàâñESIJANRTOLCDUGMPHBYFVKWQXZÄÜÖÉ-.";

TEST(SpellingBack, GivesTheLanguagesLettersForTheCodesTheyWereWrittenAs) {
    struct Case {
        const char* name;
        Charset charset;
        std::u32string letters;
        std::string codes;
        std::size_t most;
        Spellings spellings;
    };
    const Case cases[] = {
        // Danish ranks ø before ö: the stored ö is read as ø first.
        {"danish_o_slash_first", Charset::cp437, DANISH, "sm\x94r", 4, {"smør", "smör"}},
        {"danish_two_places", Charset::cp437, DANISH, "\x94\x94", 4, {"øø", "öø", "øö", "öö"}},
        // Portuguese ranks a before ã: the word as stored first, then one place changed.
        {"portuguese_one_change_before_two",
         Charset::cp437,
         PORTUGUESE,
         "ma\x87oes",
         4,
         {"maçoes", "mãçoes", "mações", "mãções"}},
        {"at_most_as_many_as_asked", Charset::cp437, PORTUGUESE, "aaaa", 3, {"aaaa", "ãaaa", "aãaa"}},
        // German letters are all code page 437's own: one spelling.
        {"german_as_it_is", Charset::cp437, GERMAN, "H\x84user", 8, {"Häuser"}},
        {"no_letters_known", Charset::cp437, U"", "sm\x94r", 8, {"smör"}},
        // The Croatian national codes are the letters themselves.
        {"croatian_codes", Charset::croatian, U"abcćčđšž", "ku}a", 8, {"kuća"}},
        // Code page 866 for the Russian dictionary.
        {"cyrillic", Charset::cp866, U"", "\xA4\xAE\xAC", 8, {"дом"}},
        // A code that shows no character has no spelling.
        {"control_code", Charset::cp437, DANISH, std::string("a\x01", 2), 8, {}},
        {"empty", Charset::cp437, DANISH, "", 8, {}},
    };
    for (const Case& c : cases) {
        LetterTable table(c.charset);
        EXPECT_EQ(SpellingBack(table, c.letters).spellings(c.codes, c.most), c.spellings) << c.name;
    }
}

}  // namespace
