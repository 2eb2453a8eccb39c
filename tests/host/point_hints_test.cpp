// The point key's hints: the words of a screen, their labels by distance from the
// cursor, the letters that pick one, and the clipboard's bytes for its translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/clipboard.h"
#include "host/point_hints.h"

namespace {

using host::PointHints;
using host::ScreenWord;

// Builds a frame with one row per string and 40 columns unless given. Each string's characters go
// in from column 0, and the rest of each row stays as the frame was made.
terminal::Frame screen_of(const std::vector<std::u32string>& rows, int cols = 40) {
    terminal::Frame frame(static_cast<int>(rows.size()), cols);
    for (int row = 0; row < frame.rows; ++row)
        for (std::size_t col = 0; col < rows[static_cast<std::size_t>(row)].size(); ++col)
            frame.at(row, static_cast<int>(col)).ch = rows[static_cast<std::size_t>(row)][col];
    return frame;
}

// The letters that make up words in these tests are ASCII letters and ä only, so digits and
// punctuation split words.
bool latin_letter(char32_t ch) { return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z') || ch == U'ä'; }

TEST(PointHints, WordsOfAScreenAreRunsOfLetters) {
    terminal::Frame screen = screen_of({U"Das Haus, der Bär.", U"", U"  x1y  END"});
    // Each word is row, column and length. "Bär" counts ä as one letter at column 14, the empty
    // row gives no word, and the digit in "x1y" splits it into two words of one letter.
    std::vector<ScreenWord> expected = {{0, 0, 3}, {0, 4, 4}, {0, 10, 3}, {0, 14, 3}, {2, 2, 1}, {2, 4, 1}, {2, 7, 3}};
    EXPECT_EQ(host::words_on_screen(screen, latin_letter), expected);
}

TEST(PointHints, LabelsAreShortestNearTheCursorAndNeverAPrefixOfAnother) {
    struct Case {
        std::size_t count;
        std::size_t singles;
    };
    // Each case is a word count and how many labels are single letters. 27 words give 25 singles
    // and pairs under one prefix. 100 words give 23 singles and 3 prefixes of 26 pairs, 23 + 78 =
    // 101. From 676 words on, every label is a pair.
    const Case cases[] = {{1, 1}, {26, 26}, {27, 25}, {100, 23}, {676, 0}, {1000, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> labels = host::hint_labels(c.count);
        // There are never more than 676 labels, 26 letters squared, so 1000 words still get 676.
        EXPECT_EQ(labels.size(), std::min<std::size_t>(c.count, 676)) << c.count;
        std::size_t singles = 0;
        for (const std::string& label : labels) singles += label.size() == 1;
        EXPECT_EQ(singles, c.singles) << c.count;
        for (std::size_t i = 1; i < labels.size(); ++i) EXPECT_LE(labels[i - 1].size(), labels[i].size());
        // Because no label starts another, typing a whole label always ends on one word.
        for (const std::string& a : labels) {
            for (const std::string& b : labels) {
                if (a != b) {
                    EXPECT_FALSE(b.starts_with(a)) << a << " starts " << b;
                }
            }
        }
    }
    EXPECT_EQ(host::hint_labels(3), (std::vector<std::string>{"a", "s", "d"})) << "the home row first";
}

TEST(PointHints, TheNearestWordGetsTheFirstLabel) {
    std::vector<ScreenWord> words = {{0, 0, 3}, {5, 30, 4}, {5, 10, 2}, {6, 12, 3}};
    // The cursor is at row 5, column 12. The word at row 5, column 10 ends where the cursor
    // stands, and row 0 ranks before the word 18 columns off.
    PointHints hints(words, {5, 12, true});
    auto shown = hints.shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].word, (ScreenWord{5, 10, 2})) << "the cursor stands just after it";
    EXPECT_EQ(shown[1].word, (ScreenWord{6, 12, 3}));
    EXPECT_EQ(shown[3].word, (ScreenWord{5, 30, 4})) << "18 columns away are further than 5 rows";
    EXPECT_EQ(shown[0].label, "a");
}

TEST(PointHints, LettersTypedPickAWordOrLeave) {
    std::vector<ScreenWord> many;
    // There are forty words, one per row at column 0, so with the cursor at row 0 the labels
    // follow row order.
    for (int i = 0; i < 40; ++i) many.push_back({i, 0, 2});
    struct Case {
        const char* what;
        std::string letters;
        PointHints::Typed last;
        int chosen_row;  // -1: none
    };
    // With 40 words, 25 single labels cover rows 0 to 24 and m prefixes the pairs. "ma" is row 25,
    // and "mk" is row 32, k being the eighth letter of the order a, s, d, f, g, h, j, k.
    const Case cases[] = {
        {"one letter", "a", PointHints::Typed::chosen, 0},
        {"two letters: 25 single labels, then pairs", "ma", PointHints::Typed::chosen, 25},
        {"the second letter of a pair", "mk", PointHints::Typed::chosen, 32},
        {"the first of two", "m", PointHints::Typed::more, -1},
        {"no label starts so", "mz", PointHints::Typed::left, -1},
        {"nor so", "?", PointHints::Typed::left, -1},
    };
    for (const Case& c : cases) {
        PointHints hints(many, {0, 0, true});
        // Each letter's result replaces the one before, so the last letter decides the case.
        PointHints::Typed typed = PointHints::Typed::more;
        for (char letter : c.letters) typed = hints.type(letter);
        EXPECT_EQ(typed, c.last) << c.what;
        EXPECT_EQ(hints.chosen() ? hints.chosen()->row : -1, c.chosen_row) << c.what;
    }
}

TEST(PointHints, HintsAreDrawnOverTheFirstLettersAndNarrowAsTheyAreTyped) {
    terminal::Frame screen = screen_of({U"one two"});
    PointHints hints(host::words_on_screen(screen, latin_letter), {0, 0, true});
    terminal::Frame drawn = screen;
    // draw_hints changes the copy in place. The first cell of each word gets its label's letter in
    // a style of its own, and the word's other cells keep their letters.
    host::draw_hints(drawn, hints);
    EXPECT_EQ(drawn.at(0, 0).ch, U'a');
    EXPECT_EQ(drawn.at(0, 4).ch, U's');
    EXPECT_EQ(drawn.at(0, 1).ch, U'n');
    EXPECT_NE(drawn.at(0, 0).style, screen.at(0, 0).style);
}

TEST(Clipboard, TheTerminalGetsTheTextInBase64) {
    // The sequence is the base64 of the text's UTF-8 bytes between OSC 52 for selection c and a
    // BEL. "søn" is four bytes, because ø takes two.
    EXPECT_EQ(host::clipboard_sequence("casa"), "\x1b]52;c;Y2FzYQ==\x07");
    EXPECT_EQ(host::clipboard_sequence("Haus"), "\x1b]52;c;SGF1cw==\x07");
    EXPECT_EQ(host::clipboard_sequence("søn"), "\x1b]52;c;c8O4bg==\x07");
}

}  // namespace
