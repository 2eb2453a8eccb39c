// The lookup command: finds a word as the program does (find_word, then the word's
// translation list) and prints its translations in UTF-8, one a line. A word that is
// not a headword exits with 1 and prints the headwords nearest to its place.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "dictionary_session.h"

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

}  // namespace

int run_lookup(const Arguments& arguments) {
    if (arguments.words.size() != 2) return fail("lookup needs NAME WORD (see --help)");
    DictionarySession session(arguments, arguments.words[0]);
    if (!session.open(Access::read_only)) return fail(session.error());
    std::string word;
    if (!session.from_utf8(arguments.words[1], word)) return fail("lookup: the word is not valid UTF-8");
    word.resize(std::min<std::size_t>(word.size(), dictionary::WORD_MAX));

    Program& p = session.program();
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);
    if (!lock.held()) return session.busy();
    std::int32_t count = dictionary::record_count(p);
    std::int16_t found = 0;
    std::int32_t pos = dictionary::find_word(p, count, word.c_str(), found);
    std::string out;
    if (found && pos < count - 1) {  // the end record is no headword
        // Headwords that differ only in the case of ASCII letters all answer; they
        // are compared in the set the index is ordered in.
        std::string stored = word;
        dictionary::screen_to_stored(p.config.cyrillic_set, stored.data());
        char text[dictionary::WORD_SIZE];
        for (std::int32_t n = pos; n < count - 1; ++n) {
            dictionary::read_stored_word(p, n, text);
            if (dictionary::compare_words(stored.c_str(), text) != 0) break;
            print_list(session, list_of(p, n), out);
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    std::cerr << "dravimol-dict: \"" << arguments.words[1] << "\" is not in " << arguments.words[0]
              << "; the nearest headwords:\n";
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
