// Text handling of the import: head lines, the splitting of senses into
// translations, and fitting translations into 76 characters.
#include <gtest/gtest.h>

#include "import/head_line.h"
#include "import/sources.h"
#include "import/translation_text.h"

using namespace dict_import;

// Each case pairs a head line with the headword and pronunciation the parser must give. A slash
// inside the headword, as in "A / B" or "slika/s", does not start the pronunciation. A line with
// no pronunciation gives an empty one, and text in angle brackets or parentheses after it stays
// out of the headword.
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

// In these cases square brackets become parentheses, and a leading bracketed note moves behind its
// word. Angle-bracket tags and a slashed pronunciation are dropped, a semicolon splits like a
// comma, and "and/or" stays whole.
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
        // The sense number such as "1. " is stripped before splitting, so it never joins the first
        // item. A sense of only spaces and commas yields no items at all.
        split_sense(strip_sense_number(c.sense), items);
        EXPECT_EQ(items, c.items) << c.sense;
    }
}

TEST(Translations, FittingDropsNotesThenCutsAtSpaces) {
    std::string note(60, 'n');
    // A 60-character note cannot fit in 20, so the note is dropped and only "abbot" remains.
    EXPECT_EQ(fit_translation("abbot (" + note + ")", 20), std::vector<std::string>{"abbot"});
    // At width 9, "one two" (7 characters) fits, but adding " three" would make 13, so the text is
    // cut at that space.
    EXPECT_EQ(fit_translation("one two three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    // A 12-character word that cannot fit in 10 is left out as a whole rather than broken, leaving
    // "tiny" and "end".
    EXPECT_EQ(fit_translation("tiny " + std::string(12, 'x') + " end", 10), (std::vector<std::string>{"tiny", "end"}));
    EXPECT_EQ(fit_translation("short", 76), std::vector<std::string>{"short"});
}

TEST(Translations, TsvEscapesRoundTrip) {
    // The cases include a literal backslash-t, which must come back as those two characters and
    // not as a tab.
    for (std::string text : {"plain", "tab\there", "line\nbreak", "back\\slash", "\\t literal"})
        EXPECT_EQ(unescape_field(escape_field(text)), text);
    // A tab is written as backslash-t and a backslash is doubled, so the two cannot be confused on
    // the way back.
    EXPECT_EQ(escape_field("a\tb\\"), "a\\tb\\\\");
}
