// The export command: the whole dictionary as UTF-8 tab-separated text, one headword a
// line in index order followed by its translations, one a field, escaped as the tsv
// reader of import expects (\t tab, \n line feed, \\ backslash).
#include <cstdio>
#include <string>

#include "commands.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"
#include "dictionary_folder.h"
#include "dictionary_session.h"
#include "import/sources.h"

namespace dravimol_dict {
namespace {

constexpr std::size_t FLUSH_AT = 1 << 16;

// Appends a tab and each translation of the list at offset.
void append_list(DictionarySession& session, std::uint32_t offset, std::string& line) {
    for (const dictionary::Text& text : dictionary::read_list_entries(session.program(), offset)) {
        line += '\t';
        line += dict_import::escape_field(session.to_utf8(text.data()));
    }
}

}  // namespace

int run_export(const Arguments& arguments) {
    if (arguments.words.size() != 1) return fail("export needs NAME (see --help)");
    DictionarySession session(arguments, arguments.words[0]);
    if (!session.open(Access::read_only)) return fail(session.error());
    Program& p = session.program();
    dictionary::StoreLock lock(p, dictionary::LockKind::shared);  // the whole export is one look-up
    if (!lock.held()) return session.busy();
    std::int32_t count = dictionary::record_count(p);
    std::string out;
    std::uint8_t coded[dictionary::WORD_SIZE];
    std::uint8_t list[dictionary::OFFSET_LEN];
    char text[dictionary::WORD_SIZE];
    for (std::int32_t n = 0; n < count - 1; ++n) {
        dictionary::read_record(p, n, coded, list);
        dictionary::decode_word(p, coded, text, sizeof text);
        out += dict_import::escape_field(session.to_utf8(text));
        append_list(session, dictionary::read_offset(list), out);
        out += '\n';
        if (out.size() >= FLUSH_AT) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("export: cannot write the output");
}

}  // namespace dravimol_dict
