// The lookup command: finds a word as the program does (find_word, then the word's
// translation list) and prints its translations in UTF-8, one a line. A word that is
// no headword but a form of one (through Hunspell) prints "word → headword", then the
// headword's translations; otherwise, and always with --exact, a word that is not a
// headword exits with 1 and prints the headwords nearest to its place.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "dictionary/base_form_search.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "dictionary_session.h"
#include "morphology/hunspell_base_forms.h"
#include "morphology/hunspell_files.h"

namespace dravimol_dict {
namespace {

constexpr int NEAREST_BEFORE = 2;  // headwords shown before the place of an absent word
constexpr int NEAREST_AFTER = 3;   // and from its place on

// Prints every translation of the list at offset, one a line.
void print_list(DictionarySession& session, std::uint32_t offset, std::string& out) {
    for (const dictionary::Text& text : dictionary::read_list_entries(session.program(), offset)) {
        out += session.to_utf8(text.data());
        out += '\n';
    }
}

std::uint32_t list_of(Program& p, std::int32_t n) {
    std::uint8_t coded[dictionary::WORD_SIZE];
    std::uint8_t list[dictionary::OFFSET_LEN];
    dictionary::read_record(p, n, coded, list);
    return dictionary::read_offset(list);
}

// Whether a form's headword is looked for: not with --exact or DRAVIMOL_BASE_FORMS=0.
bool base_forms_wanted(bool exact) {
    const char* on = std::getenv("DRAVIMOL_BASE_FORMS");
    return !exact && !(on && std::strcmp(on, "0") == 0);
}

// The translations of word, a headword at pos; headwords that differ only in the case
// of ASCII letters all answer. They are compared in the set the index is ordered in.
void print_headword(DictionarySession& session, const std::string& word, std::int32_t pos, std::string& out) {
    Program& p = session.program();
    std::int32_t count = dictionary::record_count(p);
    std::string stored = word;
    dictionary::screen_to_stored(p.config.cyrillic_set, stored.data());
    char text[dictionary::WORD_SIZE];
    for (std::int32_t n = pos; n < count - 1; ++n) {
        dictionary::read_stored_word(p, n, text);
        if (dictionary::compare_words(stored.c_str(), text) != 0) break;
        print_list(session, list_of(p, n), out);
    }
}

// The headword word is a form of, asked of Hunspell as the program asks it; what
// Hunspell lacks is said on stderr.
bool find_base_form(DictionarySession& session, const std::string& word, dictionary::Text& base) {
    Program& p = session.program();
    morphology::HunspellBaseForms service(morphology::search_path(), morphology::Loading::at_once);
    p.store.base_forms.service = &service;
    dictionary::choose_base_forms(p);
    for (const std::string& note : service.take_notes()) std::cerr << "dravimol-dict: " << note << "\n";
    bool found = dictionary::find_base_form(p, word.c_str(), base);
    p.store.base_forms = {};
    return found;
}

}  // namespace

int run_lookup(const Arguments& arguments) {
    std::vector<std::string> words = arguments.words;
    auto exact_at = std::find(words.begin(), words.end(), "--exact");
    const bool exact = exact_at != words.end();
    if (exact) words.erase(exact_at);
    if (words.size() != 2) return fail("lookup needs NAME WORD (see --help)");
    DictionarySession session(arguments, words[0]);
    if (!session.open(Access::read_only)) return fail(session.error());
    std::string word;
    if (!session.from_utf8(words[1], word)) return fail("lookup: the word is not valid UTF-8");
    word.resize(std::min<std::size_t>(word.size(), dictionary::WORD_MAX));

    Program& p = session.program();
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return session.busy();
    std::int32_t count = dictionary::record_count(p);
    std::int16_t found = 0;
    std::int32_t pos = dictionary::find_word(p, count, word.c_str(), found);
    std::string out;
    if (found && pos < count - 1) {  // the end record is no headword
        print_headword(session, word, pos, out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    if (dictionary::Text base{}; base_forms_wanted(exact) && find_base_form(session, word, base)) {
        out = words[1] + " \u2192 " + session.to_utf8(base.data()) + "\n";
        std::int16_t base_found = 0;
        print_headword(session, base.data(), dictionary::find_word(p, count, base.data(), base_found), out);
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    std::cerr << "dravimol-dict: \"" << words[1] << "\" is not in " << words[0] << "; the nearest headwords:\n";
    char text[dictionary::WORD_SIZE];
    for (std::int32_t n = std::max(pos - NEAREST_BEFORE, 0); n < std::min(pos + NEAREST_AFTER, count - 1); ++n) {
        dictionary::read_word(p, n, text);
        out += session.to_utf8(text);
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 1;
}

}  // namespace dravimol_dict
