// Parsing head lines.
#include "import/head_line.h"

namespace dict_import {
namespace {

// Removes both spaces and tabs at either end.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A trailing " <...>" tag removed.
std::string_view drop_trailing_tag(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.back() == '>') {
        // Takes the last " <". For example, "word <n>" becomes "word". A '>' with no " <" before
        // it stays.
        std::size_t open = text.rfind(" <");
        if (open != std::string_view::npos) return trim(text.substr(0, open));
    }
    return text;
}

}  // namespace

HeadLine parse_head_line(std::string_view line) {
    line = trim(line);
    // Each " /" is tried in turn until one closes on a slash followed by the end, " (" or " <".
    // For example, in "a /b c /x/", the first try leaves "x/" after its slash and fails. The
    // second try gives headword "a /b c" and pronunciation "x".
    for (std::size_t open = line.find(" /"); open != std::string_view::npos; open = line.find(" /", open + 1)) {
        std::size_t close = line.find('/', open + 2);
        // With no closing slash, no later " /" can close either.
        if (close == std::string_view::npos) break;
        std::string_view after = line.substr(close + 1);
        if (after.empty() || after.substr(0, 2) == " (" || after.substr(0, 2) == " <")
            return {trim(line.substr(0, open)), line.substr(open + 2, close - open - 2)};
    }
    return {drop_trailing_tag(line), {}};
}

std::string mark_cut_headword(std::string_view headword) {
    std::string text(headword);
    int depth = 0;
    std::size_t last_open = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            if (depth == 0) last_open = i;
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        }
    }
    // Only an unclosed top-level bracket is cut, and one at the very start is kept. For example,
    // "foo (bar" becomes "foo " and then "foo...", while "(bar" becomes "(bar...".
    if (depth > 0 && last_open != std::string::npos && last_open > 0) text.resize(last_open);
    while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == '-')) text.pop_back();
    return text + "...";
}

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace dict_import
