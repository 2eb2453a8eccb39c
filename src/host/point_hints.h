// Pointing at a word anywhere on the terminal's screen: the words found on it, a label
// of one or two lower-case letters for each (the shortest for the words nearest the
// cursor), and the letters a person types to pick one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "terminal/terminal_screen.h"

namespace host {

struct ScreenWord {
    int row = 0;
    int col = 0;
    int length = 0;
    bool operator==(const ScreenWord&) const = default;
};

// The words of a screen: runs of letters within a row, as is_letter tells them.
std::vector<ScreenWord> words_on_screen(const terminal::Frame& screen, const std::function<bool(char32_t)>& is_letter);

// The words nearest the cursor first (a row counts as much as two columns).
void order_by_distance(std::vector<ScreenWord>& words, const terminal::Cursor& cursor);

// Labels for that many words, in order: as many single letters as leave room for
// the rest in two letters, whose first letters are no single label. At most 26 x 26.
std::vector<std::string> hint_labels(std::size_t count);

// The hints on a screen, and the letters typed to pick one.
class PointHints {
public:
    PointHints(std::vector<ScreenWord> words, const terminal::Cursor& cursor);

    enum class Typed { more, chosen, left };
    // A letter typed: the hints it starts stay, a whole label chooses its word, a
    // letter no label starts with leaves.
    Typed type(char letter);
    std::optional<ScreenWord> chosen() const { return chosen_; }

    struct Hint {
        ScreenWord word;
        std::string label;
    };
    // The hints whose labels start with what was typed so far.
    std::vector<Hint> shown() const;
    const std::string& typed() const { return typed_; }

private:
    std::vector<Hint> hints_;
    std::string typed_;
    std::optional<ScreenWord> chosen_;
};

// The screen with the hints drawn over the first letters of their words, in black on
// bright yellow: it stands out on dark and light themes alike.
void draw_hints(terminal::Frame& screen, const PointHints& hints);

}  // namespace host
