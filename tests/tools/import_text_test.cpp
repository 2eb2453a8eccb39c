// Text handling of the import: code pages and transliteration, head lines, the
// splitting of senses into translations, and fitting translations into 76 characters.
#include <gtest/gtest.h>

#include "import/code_page.h"
#include "import/head_line.h"
#include "import/sources.h"
#include "import/translation_text.h"

using namespace dict_import;

TEST(CodePage, ConvertsAndTransliterates) {
    struct Case {
        Charset charset;
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {Charset::cp437, "café ñandú", "caf\x82 \xA4" "and\xA3"},
        {Charset::cp437, "søster Ørsted", "s\x94ster \x99rsted"},                       // ø -> ö, Ø -> Ö
        {Charset::cp437, "não põe Ângela", "nao poe Angela"},                           // ã õ Â lacking
        {Charset::cp437, "‘a’ “b” – c — d‐e …", "'a' \"b\" - c - d-e ..."},
        {Charset::cp437, "tab\there\xC2\xA0nbsp", "tab here nbsp"},
        {Charset::cp437, "Ελα", "??\xE0"},  // Greek: only alpha (E0h) exists
        {Charset::croatian, "Šuma čaša ĐAK žito ćup", "[uma ~a{a \\AK `ito }up"},
        {Charset::croatian, "a[1] {b} @c \\d ^e `f |g ~h", "a(1) (b) atc /d 'e 'f /g -h"},
        {Charset::croatian, "é ö", "\x82 \x94"},                                         // code page 437 above 7Fh
        {Charset::cp866, "Ёлка ёж", "\xF0\xAB\xAA\xA0 \xF1\xA6"},
        {Charset::cp866, "café № ·", "cafe No ."},  // code page 866 lacks é; № and · would not read back
    };
    for (const Case& c : cases) {
        TextConverter converter(c.charset);
        std::string out;
        EXPECT_EQ(converter.convert(c.utf8, out), std::string_view::npos) << c.utf8;
        EXPECT_EQ(out, c.bytes) << c.utf8;
    }
}

TEST(CodePage, ReportsMalformedUtf8Offset) {
    TextConverter converter(Charset::cp437);
    std::string out;
    EXPECT_EQ(converter.convert("ab\xE2\x82", out), 2u);       // cut sequence
    EXPECT_EQ(converter.convert("\xC0\xAF", out), 0u);          // overlong
    EXPECT_EQ(converter.convert("x\xED\xA0\x80", out), 1u);     // surrogate
}

TEST(HeadLine, HeadwordEndsAtThePronunciation) {
    struct Case {
        const char* line;
        const char* headword;
        const char* pronunciation;
    };
    const Case cases[] = {
        {"house /haus/", "house", "haus"},
        {"Nephrit /neːfrˈɪt/ <masc, n, sg>", "Nephrit", "neːfrˈɪt"},
        {"Akut-Zeichen /ˈɑkuːt tsˈaɪçən/ (´) <neut, n, sg>", "Akut-Zeichen", "ˈɑkuːt tsˈaɪçən"},
        {"3:2 smanjenje (broja slika/s) /tɾˈi dvˈa/", "3:2 smanjenje (broja slika/s)", "tɾˈi dvˈa"},
        {"A / B /ei bi/", "A / B", "ei bi"},
        {"?", "?", ""},
        {"Wort <n>", "Wort", ""},
    };
    for (const Case& c : cases) {
        HeadLine head = parse_head_line(c.line);
        EXPECT_EQ(head.headword, c.headword) << c.line;
        EXPECT_EQ(head.pronunciation, c.pronunciation) << c.line;
    }
}

TEST(Translations, SensesSplitIntoCleanItems) {
    struct Case {
        const char* sense;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"1. accent, stress", {"accent", "stress"}},
        {"abbot [forstander for et (større), kloster]", {"abbot (forstander for et (større), kloster)"}},
        {"[min.] nephrite <n>, jade <n>", {"nephrite (min.)", "jade"}},
        {"dollar sign <n>$", {"dollar sign ($)"}},
        {"section <n>s.,  /ˈɛs/", {"section (s.)"}},
        {"and/or; either", {"and/or", "either"}},
        {"  ,  ", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items;
        split_sense(strip_sense_number(c.sense), items);
        EXPECT_EQ(items, c.items) << c.sense;
    }
}

TEST(Translations, FittingDropsNotesThenCutsAtSpaces) {
    std::string note(60, 'n');
    EXPECT_EQ(fit_translation("abbot (" + note + ")", 20), std::vector<std::string>{"abbot"});
    EXPECT_EQ(fit_translation("one two three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_EQ(fit_translation("tiny " + std::string(12, 'x') + " end", 10), (std::vector<std::string>{"tiny", "end"}));
    EXPECT_EQ(fit_translation("short", 76), std::vector<std::string>{"short"});
}

TEST(Translations, TsvEscapesRoundTrip) {
    for (std::string text : {"plain", "tab\there", "line\nbreak", "back\\slash", "\\t literal"})
        EXPECT_EQ(unescape_field(escape_field(text)), text);
    EXPECT_EQ(escape_field("a\tb\\"), "a\\tb\\\\");
}
