// Words on the screen, their labels, and the choice among them.
#include "host/point_hints.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

// hint_labels hands out letters in this order, single labels first and then the first letters of
// pairs, so the words nearest the cursor get the letters nearest the start of this string.
constexpr std::string_view LETTERS = "asdfghjklqwertyuiopzxcvbnm";  // the home row first
constexpr std::size_t ALPHABET = 26;

// A squared distance in which a row weighs as much as two columns (4·rows² is (2·rows)²), with
// columns counted to the word's nearest letter and 0 when the cursor is on the word; e.g. a word
// at row 3, columns 10 to 14, with the cursor at row 5, column 16, gives 4·4 + 2·2 = 20.
long distance(const ScreenWord& word, const terminal::Cursor& cursor) {
    long rows = std::abs(word.row - cursor.row);
    long cols = cursor.col < word.col                  ? word.col - cursor.col
                : cursor.col >= word.col + word.length ? cursor.col - (word.col + word.length - 1)
                                                       : 0;
    return 4 * rows * rows + cols * cols;
}

}  // namespace

std::vector<ScreenWord> words_on_screen(const terminal::Frame& screen, const std::function<bool(char32_t)>& is_letter) {
    std::vector<ScreenWord> words;
    for (int row = 0; row < screen.rows; ++row) {
        // Each pass moves col on, by one past a non-letter or to the end of a run, so words never
        // cross a row's end.
        for (int col = 0; col < screen.cols;) {
            if (!is_letter(screen.at(row, col).ch)) {
                ++col;
                continue;
            }
            int start = col;
            while (col < screen.cols && is_letter(screen.at(row, col).ch)) ++col;
            words.push_back({row, start, col - start});
        }
    }
    return words;
}

void order_by_distance(std::vector<ScreenWord>& words, const terminal::Cursor& cursor) {
    // A stable sort keeps words at equal distance in the row-then-column order words_on_screen
    // found them.
    std::stable_sort(words.begin(), words.end(), [&cursor](const ScreenWord& a, const ScreenWord& b) {
        return distance(a, cursor) < distance(b, cursor);
    });
}

std::vector<std::string> hint_labels(std::size_t count) {
    // Only 26 × 26 labels exist, so words beyond that get none; for 30 words the loop stops at 25
    // singles (25 + 26 = 51 ≥ 30), then takes 5 pairs that start with the last letter.
    count = std::min(count, ALPHABET * ALPHABET);
    // s single letters and 26 - s first letters of pairs hold s + 26 (26 - s) labels.
    std::size_t singles = ALPHABET;
    while (singles > 0 && singles + ALPHABET * (ALPHABET - singles) < count) --singles;
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < singles && labels.size() < count; ++i) labels.emplace_back(1, LETTERS[i]);
    for (std::size_t first = singles; first < ALPHABET && labels.size() < count; ++first)
        for (std::size_t second = 0; second < ALPHABET && labels.size() < count; ++second)
            labels.push_back(std::string{LETTERS[first], LETTERS[second]});
    return labels;
}

// Only as many words as there are labels become hints; sorting works on this copy of the words.
PointHints::PointHints(std::vector<ScreenWord> words, const terminal::Cursor& cursor) {
    order_by_distance(words, cursor);
    std::vector<std::string> labels = hint_labels(words.size());
    for (std::size_t i = 0; i < labels.size(); ++i) hints_.push_back({words[i], labels[i]});
}

// No single label is the first letter of a pair, so a whole label is never the start of another
// and an exact match needs no more letters; a letter that leads nowhere leaves typed_ as it was.
PointHints::Typed PointHints::type(char letter) {
    std::string wanted = typed_ + letter;
    bool any = false;
    for (const Hint& hint : hints_) {
        if (hint.label == wanted) {
            chosen_ = hint.word;
            return Typed::chosen;
        }
        any = any || hint.label.starts_with(wanted);
    }
    if (!any) return Typed::left;
    typed_ = wanted;
    return Typed::more;
}

std::vector<PointHints::Hint> PointHints::shown() const {
    std::vector<Hint> hints;
    for (const Hint& hint : hints_)
        if (hint.label.starts_with(typed_)) hints.push_back(hint);
    return hints;
}

void draw_hints(terminal::Frame& screen, const PointHints& hints) {
    const terminal::Style label_style{terminal::Colour::indexed(0), terminal::Colour::indexed(11),
                                      terminal::style_flag::BOLD, terminal::Underline::NONE};
    for (const PointHints::Hint& hint : hints.shown()) {
        // The letters still to type, over the word's first letters (and on beyond a short word).
        std::string rest = hint.label.substr(hints.typed().size());
        for (std::size_t i = 0; i < rest.size() && hint.word.col + static_cast<int>(i) < screen.cols; ++i) {
            terminal::Cell& cell = screen.at(hint.word.row, hint.word.col + static_cast<int>(i));
            cell.ch = static_cast<char32_t>(rest[i]);
            cell.style = label_style;
        }
    }
}

}  // namespace host
