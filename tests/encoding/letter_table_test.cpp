// The letter tables of the dictionaries' character sets: text converted with its
// transliterations, the one code of a screen cell, and each table both ways.
#include <gtest/gtest.h>

#include <string>

#include "encoding/letter_table.h"
#include "encoding/national_letters.h"
#include "encoding/transliteration.h"
#include "encoding/utf8.h"

namespace {

using encoding::Charset;
using encoding::LetterTable;

TEST(LetterTable, ConvertsTextAndTransliteratesWhatTheSetLacks) {
    struct Case {
        Charset charset;
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {Charset::cp437, "café ñandú",
         "caf\x82 \xA4"
         "and\xA3"},
        {Charset::cp437, "søster Ørsted", "s\x94ster \x99rsted"},  // ø -> ö, Ø -> Ö
        {Charset::cp437, "Őrség űr", "\x99rs\x82g \x81r"},         // Ő -> Ö, ű -> ü
        {Charset::cp437, "não põe Ângela", "nao poe Angela"},      // ã õ Â lacking
        {Charset::cp437, "‘a’ “b” – c — d‐e …", "'a' \"b\" - c - d-e ..."},
        {Charset::cp437, "tab\there\xC2\xA0nbsp", "tab here nbsp"},
        {Charset::cp437, "Ελα", "??\xE0"},                                 // Greek: only alpha (E0h) exists
        {Charset::cp437, "e\xCC\x81 Œuvre ┏━┓", "e OEuvre \xDA\xC4\xBF"},  // combining accent dropped
        {Charset::croatian, "Šuma čaša ĐAK žito ćup", "[uma ~a{a \\AK `ito }up"},
        {Charset::croatian, "a[1] {b} @c \\d ^e `f |g ~h", "a(1) (b) atc /d 'e 'f /g -h"},
        {Charset::croatian, "é ö", "\x82 \x94"},  // code page 437 above 7Fh
        {Charset::cp866, "Ёлка ёж", "\xF0\xAB\xAA\xA0 \xF1\xA6"},
        {Charset::cp866, "café № ·", "cafe No ."},  // code page 866 lacks é; № and · would not read back
        {Charset::cp866, "smør Ґ", "smor \x83"},    // ø -> ö -> o; Ґ -> Г
    };
    for (const Case& c : cases) {
        LetterTable letters(c.charset);
        std::string out;
        EXPECT_EQ(letters.convert(c.utf8, out), std::string_view::npos) << c.utf8;
        EXPECT_EQ(out, c.bytes) << c.utf8;
    }
}

// A headword is spelt one code a character, as a screen cell holds it.
TEST(LetterTable, SpeltInCellsATransliterationOfSeveralCharactersIsAQuestionMark) {
    struct Case {
        Charset charset;
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {Charset::cp437, "… aber dalli!", "? aber dalli!"},    {Charset::cp437, "Œuvre smør", "?uvre sm\x94r"},
        {Charset::cp437, "e\xCC\x81t\x01\xC2\xA0x", "et  x"},  // a combining accent joins its letter
        {Charset::croatian, "znak @ ~ kuća", "znak ? - ku}a"}, {Charset::cp866, "Straße", "Stra?e"},
    };
    for (const Case& c : cases) {
        LetterTable letters(c.charset);
        std::string out;
        EXPECT_EQ(letters.convert(c.utf8, out, encoding::Spelling::cells), std::string_view::npos) << c.utf8;
        EXPECT_EQ(out, c.bytes) << c.utf8;
        EXPECT_EQ(letters.unknown_count(), 0u) << c.utf8;
    }
}

TEST(LetterTable, CountsWhatNothingCoversAndStopsAtMalformedText) {
    LetterTable letters(Charset::cp437);
    std::string out;
    EXPECT_EQ(letters.convert("中 and 😀", out), std::string_view::npos);
    EXPECT_EQ(out, "? and ?");
    EXPECT_EQ(letters.unknown_count(), 2u);
    out.clear();
    EXPECT_EQ(letters.convert("ab\xE2\x82", out), 2u);  // cut sequence
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(letters.convert("\xC0\xAF", out), 0u);       // overlong
    EXPECT_EQ(letters.convert("x\xED\xA0\x80", out), 1u);  // surrogate
}

// What a screen cell holds for a character: one code, never a piece of a longer
// transliteration.
TEST(LetterTable, AScreenCellHoldsOneCode) {
    struct Case {
        Charset charset;
        char32_t ch;
        std::uint8_t code;
    };
    const Case cases[] = {
        // clang-format off
        {Charset::cp437,    U'a',      'a'},
        {Charset::cp437,    U'é',      0x82},
        {Charset::cp437,    U'ø',      0x94},  // as the import stores it: ö
        {Charset::cp437,    U'Ő',      0x99},
        {Charset::cp437,    U'ű',      0x81},
        {Charset::cp437,    U'ã',      'a'},
        {Charset::cp437,    U'š',      's'},
        {Charset::cp437,    U'’',      '\''},
        {Charset::cp437,    U'\u202F', ' '},
        {Charset::cp437,    U'━',      0xC4},
        {Charset::cp437,    U'Œ',      '?'},   // "OE" does not fit a cell
        {Charset::cp437,    U'…',      '?'},
        {Charset::cp437,    U'ж',      '?'},
        {Charset::croatian, U'č',      0x7E},
        {Charset::croatian, U'Đ',      0x5C},
        {Charset::croatian, U'~',      '-'},   // its code shows č
        {Charset::croatian, U'[',      '('},
        {Charset::croatian, U'@',      '?'},   // "at" does not fit a cell
        {Charset::cp866,    U'ж',      0xA6},
        {Charset::cp866,    U'ø',      'o'},   // ö is missing too
        {Charset::cp866,    U'é',      'e'},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.ch));
        EXPECT_EQ(LetterTable(c.charset).cell_code(c.ch), c.code);
    }
}

TEST(LetterTable, EveryCodeOfASetReadsBackAsItself) {
    for (Charset charset : {Charset::cp437, Charset::croatian, Charset::cp866}) {
        LetterTable letters(charset);
        for (int code = 0x20; code < 0xFF; ++code) {
            char32_t ch = letters.character_of(static_cast<std::uint8_t>(code));
            if (ch == 0) continue;  // a code page 866 byte the stored set cannot hold
            EXPECT_EQ(letters.code_of(ch), code) << static_cast<int>(charset) << " " << code;
        }
    }
}

TEST(LetterTable, TheCroatianSetShowsItsLettersOnTheTenNationalCodes) {
    LetterTable croatian(Charset::croatian);
    LetterTable cp437(Charset::cp437);
    for (char c : std::string_view("@[\\]^`{|}~")) {
        auto code = static_cast<std::uint8_t>(c);
        auto letter = encoding::national_letter(code);
        ASSERT_TRUE(letter) << c;
        EXPECT_EQ(croatian.character_of(code), *letter);
        EXPECT_EQ(encoding::national_code(*letter), code);
        EXPECT_EQ(cp437.character_of(code), static_cast<char32_t>(c)) << "elsewhere it is ASCII";
    }
    EXPECT_FALSE(encoding::national_letter('A'));
    EXPECT_FALSE(encoding::national_code(U'c'));
}

// Every replacement ends in codes, of code page 437 or (a Cyrillic one) of code
// page 866: no dead end, no malformed text.
TEST(Transliteration, EveryReplacementEndsInCodes) {
    for (const encoding::Transliteration& t : encoding::transliteration_table()) {
        const auto code_point = static_cast<std::uint32_t>(t.code_point);
        std::string replacement = t.replacement;
        ASSERT_EQ(encoding::find_invalid_utf8(replacement), std::string_view::npos) << std::hex << code_point;
        if (replacement.find('?') != std::string::npos) continue;  // ¤ stands for an unknown currency
        bool covered = false;
        for (Charset charset : {Charset::cp437, Charset::cp866}) {
            LetterTable letters(charset);
            std::string out;
            letters.convert(replacement, out);
            covered = covered || (out.find('?') == std::string::npos && letters.unknown_count() == 0);
        }
        EXPECT_TRUE(covered) << "U+" << std::hex << code_point;
    }
}

}  // namespace
