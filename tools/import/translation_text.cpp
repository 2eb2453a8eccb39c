// Splitting and cleaning translations.
#include "import/translation_text.h"

namespace dict_import {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Turns each run of spaces and tabs into one space and drops leading and trailing ones, so "  a\t
// b " becomes "a b".
std::string collapse_blanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (is_blank(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Removes " /.../" pronunciations: a slash at the start or after a blank, up to the
// next slash that ends the item, a word or a phrase.
std::string drop_pronunciations(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A slash opens a pronunciation only at the start or after a blank, so "and/or" stays; the
        // closing slash must end the text or be followed by a blank or comma, otherwise the
        // opening slash is copied as text. "cat /kat/, dog" becomes "cat , dog".
        if (text[i] == '/' && (i == 0 || is_blank(text[i - 1]))) {
            std::size_t close = text.find('/', i + 1);
            if (close != std::string_view::npos &&
                (close + 1 == text.size() || is_blank(text[close + 1]) || text[close + 1] == ',')) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// Removes <tags>; text glued to a tag's end (an abbreviation) becomes " (abbr)".
std::string drop_tags(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // A "<" with no later ">" is copied as ordinary text.
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                // Text directly after ">" up to a blank or the next "<" is taken as glued: "<n>pl"
                // gives " (pl)", while "<n> x" only loses the tag.
                std::size_t end = i;
                while (end < text.size() && !is_blank(text[end]) && text[end] != '<') ++end;
                if (end > i) {
                    out += " (";
                    out.append(text.substr(i, end - i));
                    out += ')';
                    i = end;
                }
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace

// Skips leading blanks, then needs at least one digit, a dot and a space: "2. cat" gives "cat",
// while "2.cat" or "2." returns the whole line unchanged, leading blanks included.
std::string_view strip_sense_number(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i])) ++i;
    std::size_t digits = i;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits > i && digits + 1 < line.size() && line[digits] == '.' && line[digits + 1] == ' ')
        return line.substr(digits + 2);
    return line;
}

std::string clean_item(std::string_view item) {
    // Blanks are collapsed after both removals, closing the gaps they leave.
    std::string text = collapse_blanks(drop_tags(drop_pronunciations(item)));
    // A leading [label] moves behind the translation.
    if (!text.empty() && text[0] == '[') {
        // The first "]" anywhere closes the label; when nothing but blanks follows it, the label
        // stays in front. "[coll.] guy" becomes "guy (coll.)".
        std::size_t close = text.find(']');
        if (close != std::string::npos && close + 1 < text.size()) {
            std::string label = text.substr(1, close - 1);
            std::string rest = collapse_blanks(text.substr(close + 1));
            if (!rest.empty()) text = rest + " (" + label + ")";
        }
    }
    // Runs after the label move, so a label that stayed in front, or any inner square or curly
    // bracket, also turns round.
    for (char& c : text) {
        if (c == '[' || c == '{') c = '(';
        if (c == ']' || c == '}') c = ')';
    }
    return text;
}

// One depth counts all four kinds of bracket together, so "(a, b]" is not split; a closer at depth
// 0 is ignored rather than driving depth negative.
void split_sense(std::string_view sense, std::vector<std::string>& items) {
    int depth = 0;
    std::size_t start = 0;
    // Cleans the text from the last separator up to end; start then skips the separator itself.
    auto flush = [&](std::size_t end) {
        std::string item = clean_item(sense.substr(start, end - start));
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    };
    for (std::size_t i = 0; i < sense.size(); ++i) {
        char c = sense[i];
        if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
        else if ((c == ')' || c == ']' || c == '}' || c == '>') && depth > 0) --depth;
        else if ((c == ',' || c == ';') && depth == 0) flush(i);
    }
    flush(sense.size());
}

std::vector<std::string> fit_translation(std::string_view text, std::size_t limit) {
    std::string fitted(text);
    // Text within the limit keeps its notes. Over the limit, everything inside round brackets
    // goes, nested ones included; if nothing is left, the original text is kept.
    if (fitted.size() > limit) {
        // Drop bracketed notes, innermost first.
        std::string plain;
        int depth = 0;
        for (char c : fitted) {
            if (c == '(') ++depth;
            else if (c == ')' && depth > 0) --depth;
            else if (depth == 0) plain += c;
        }
        std::string collapsed = collapse_blanks(plain);
        if (!collapsed.empty()) fitted = collapsed;
    }
    std::vector<std::string> pieces;
    std::string_view rest(fitted);
    while (!rest.empty()) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (rest.empty()) break;
        if (rest.size() <= limit) {
            pieces.emplace_back(rest);
            break;
        }
        // Looks for the last space within the first limit + 1 characters, so a word ending exactly
        // at the limit still fits: with limit 5, "abcde fg" cuts at 5 into "abcde" and "fg".
        std::size_t cut = rest.substr(0, limit + 1).rfind(' ');
        if (cut == std::string_view::npos || cut == 0) {
            // A word longer than the limit: drop it.
            std::size_t end = rest.find(' ');
            // Removes the long word up to the next space, which the skip at the loop's top then
            // removes.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
            continue;
        }
        std::string_view piece = rest.substr(0, cut);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        pieces.emplace_back(piece);
        // rest keeps the space at cut; the loop's leading-space skip removes it before the next
        // piece.
        rest.remove_prefix(cut);
    }
    return pieces;
}

}  // namespace dict_import
