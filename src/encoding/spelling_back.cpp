// The spellings a text of codes may stand for, fewest second choices first.
#include "encoding/spelling_back.h"

#include <algorithm>

#include "pc/code_page_437.h"

namespace encoding {
namespace {

// Rank of a letter in the language's list; letters it does not list come after.
std::size_t rank_of(std::u32string_view letters, char32_t letter) {
    std::size_t at = letters.find(letter);
    return at == std::u32string_view::npos ? letters.size() : at;
}

// Builds the spellings that leave each place on its first letter except the places
// chosen, taking every other letter there; stops once `most` are made.
class Enumeration {
public:
    Enumeration(const std::vector<std::u32string>& choices, std::size_t most) : choices_(choices), most_(most) {
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].size() > 1) places_.push_back(i);
        current_.resize(choices.size());
        for (std::size_t i = 0; i < choices.size(); ++i) current_[i] = choices[i][0];
    }

    std::vector<std::string> run() {
        for (std::size_t changed = 0; changed <= places_.size() && !full(); ++changed) choose(0, changed);
        return std::move(out_);
    }

private:
    bool full() const { return out_.size() >= most_; }

    // Chooses `left` more places to change from places_[from] on.
    void choose(std::size_t from, std::size_t left) {
        if (full()) return;
        if (left == 0) {
            emit();
            return;
        }
        for (std::size_t k = from; k + left <= places_.size() && !full(); ++k) {
            std::size_t place = places_[k];
            const std::u32string& letters = choices_[place];
            for (std::size_t c = 1; c < letters.size() && !full(); ++c) {
                current_[place] = letters[c];
                choose(k + 1, left - 1);
            }
            current_[place] = letters[0];
        }
    }

    void emit() {
        std::string text;
        for (char32_t letter : current_) pc::append_utf8(text, letter);
        out_.push_back(std::move(text));
    }

    const std::vector<std::u32string>& choices_;
    std::size_t most_;
    std::vector<std::size_t> places_;  // places with more than one letter
    std::u32string current_;
    std::vector<std::string> out_;
};

}  // namespace

SpellingBack::SpellingBack(const LetterTable& table, std::u32string_view letters) {
    for (int code = 0; code < 256; ++code) {
        char32_t own = table.character_of(static_cast<std::uint8_t>(code));
        if (own == 0) continue;
        std::u32string& choices = letters_of_code_[static_cast<std::size_t>(code)];
        choices.push_back(own);
        for (char32_t letter : letters)
            if (letter != own && choices.find(letter) == std::u32string::npos && !table.code_of(letter) &&
                table.cell_code(letter) == code)
                choices.push_back(letter);
        // The own character keeps its place unless the language lists a letter before it.
        std::size_t own_rank = letters.find(own) == std::u32string_view::npos ? 0 : rank_of(letters, own);
        std::stable_sort(choices.begin(), choices.end(), [&](char32_t a, char32_t b) {
            std::size_t ra = a == own ? own_rank : rank_of(letters, a);
            std::size_t rb = b == own ? own_rank : rank_of(letters, b);
            return ra < rb;
        });
    }
}

std::vector<std::string> SpellingBack::spellings(std::string_view codes, std::size_t most) const {
    std::vector<std::u32string> choices;
    for (char c : codes) {
        const std::u32string& letters = letters_of_code_[static_cast<unsigned char>(c)];
        if (letters.empty()) return {};
        choices.push_back(letters);
    }
    if (choices.empty() || most == 0) return {};
    return Enumeration(choices, most).run();
}

}  // namespace encoding
