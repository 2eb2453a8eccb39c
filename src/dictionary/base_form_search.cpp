// The headword of an inflected word, through the base-form service.
#include "dictionary/base_form_search.h"

#include <algorithm>
#include <cstring>

#include "dictionary/active_dictionary.h"
#include "dictionary/base_form_languages.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "dictionary/word_order.h"
#include "encoding/r_set_map.h"
#include "encoding/transliteration.h"

namespace dictionary {
namespace {

// Spellings of one word asked at most: a word whose letters the set shares with
// others (Portuguese a for ã, o for õ) is spelt a few ways, the likeliest first.
constexpr std::size_t SPELLINGS_MAX = 16;

// The word in the stored set.
std::string stored_text(Program& p, const char* word) {
    char stored[WORD_SIZE] = {};
    std::memcpy(stored, word, strnlen(word, WORD_MAX));
    screen_to_stored(active_dictionary(p).cyrillic_set, stored);
    return stored;
}

// A stored text in the letter table's set (the Russian table reads the r set), and back.
std::string to_table_set(const BaseFormState& state, std::string text) {
    if (state.cyrillic)
        for (char& c : text) c = static_cast<char>(encoding::stored_to_r_set(static_cast<std::uint8_t>(c)));
    return text;
}

std::string from_table_set(const BaseFormState& state, std::string text) {
    if (state.cyrillic)
        for (char& c : text) c = static_cast<char>(encoding::r_set_to_stored(static_cast<std::uint8_t>(c)));
    return text;
}

// A stem spelt in the stored set as a headword is; empty when it cannot be.
std::string stored_stem(BaseFormState& state, const std::string& stem) {
    std::string codes;
    if (state.letters->convert(stem, codes, encoding::Spelling::cells) != std::string::npos) return {};
    if (codes.size() > WORD_MAX || codes.find(static_cast<char>(encoding::UNKNOWN_CODE)) != std::string::npos)
        return {};
    return from_table_set(state, std::move(codes));
}

bool begins_with(const std::string& word, const std::string& stem) {
    if (stem.size() > word.size()) return false;
    for (std::size_t i = 0; i < stem.size(); ++i)
        if (fold_letter(static_cast<unsigned char>(word[i])) != fold_letter(static_cast<unsigned char>(stem[i])))
            return false;
    return true;
}

// The stems in stored letters, those the word begins with first, shorter first.
std::vector<std::string> ranked_stems(BaseFormState& state, const std::vector<std::string>& stems,
                                      const std::string& word) {
    std::vector<std::string> stored;
    for (const std::string& stem : stems)
        if (std::string text = stored_stem(state, stem); !text.empty()) stored.push_back(std::move(text));
    std::stable_sort(stored.begin(), stored.end(), [&word](const std::string& a, const std::string& b) {
        bool a_begins = begins_with(word, a), b_begins = begins_with(word, b);
        if (a_begins != b_begins) return a_begins;
        return a_begins && a.size() < b.size();
    });
    return stored;
}

const encoding::SpellingBack& spelling_back(BaseFormState& state, std::u32string letters) {
    if (!state.spelling_back || letters != state.spelling_letters) {
        state.spelling_back = std::make_unique<encoding::SpellingBack>(*state.letters, letters);
        state.spelling_letters = std::move(letters);
    }
    return *state.spelling_back;
}

// The first of the stems that is a headword, read into base.
bool first_headword(Program& p, const std::vector<std::string>& stems, Text& base) {
    std::int32_t count = record_count(p);
    for (const std::string& stem : stems) {
        std::int16_t found = 0;
        std::int32_t pos = find_stored_word(p, count, stem.c_str(), found);
        if (!found || pos >= count - 1) continue;  // the end record is no headword
        base.fill('\0');
        read_word(p, pos, base.data());
        return true;
    }
    return false;
}

}  // namespace

void choose_base_forms(Program& p) {
    BaseFormState& state = store_of(p).base_forms;
    if (!state.service) return;
    std::vector<std::string> languages = base_form_languages(p);
    state.service->use_languages(languages);
    state.spelling_back.reset();
    state.spelling_letters.clear();
    state.letters.reset();
    if (languages.empty()) return;
    encoding::Charset charset = active_identity(p).charset;
    state.letters = std::make_unique<encoding::LetterTable>(charset);
    state.cyrillic = charset == encoding::Charset::cp866;
}

bool find_base_form(Program& p, const char* word, Text& base) {
    BaseFormState& state = store_of(p).base_forms;
    if (!state.service || !state.letters || word[0] == '\0') return false;
    std::u32string letters = state.service->letters();
    if (letters.empty()) return false;  // no language is ready yet
    StoreLock lock(p, LockKind::shared);
    if (!lock.held()) return false;
    const std::string stored = stored_text(p, word);
    const std::string codes = to_table_set(state, stored);
    for (const std::string& spelling : spelling_back(state, std::move(letters)).spellings(codes, SPELLINGS_MAX)) {
        std::vector<std::string> stems = state.service->stems(spelling);
        if (!stems.empty() && first_headword(p, ranked_stems(state, stems, stored), base)) return true;
    }
    return false;
}

}  // namespace dictionary
