// Finding a headword of the same text, and merging one headword's list into another's.
#include "dictionary/headword_merge.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_files.h"
#include "dictionary/index_maintenance.h"
#include "dictionary/index_search.h"
#include "dictionary/store_state.h"
#include "dictionary/translation_lists.h"

namespace dictionary {
namespace {

// The translations of from that into lacks, each once.
std::vector<std::string_view> missing_entries(const std::vector<Text>& into, const std::vector<Text>& from) {
    std::vector<std::string_view> missing;
    auto held = [](const auto& texts, std::string_view text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const auto& t) { return std::string_view(t.data()) == text; });
    };
    for (const Text& entry : from) {
        std::string_view text(entry.data());
        if (!held(into, text) && !held(missing, text)) missing.push_back(text);
    }
    return missing;
}

}  // namespace

std::int32_t same_headword_elsewhere(Program& p, const char* text, std::int32_t pos) {
    std::int32_t count = record_count(p);
    std::int16_t found = 0;
    char other[WORD_SIZE];
    // Words equal in the index order stand together from the first one on.
    for (std::int32_t n = find_word(p, count, text, found); found && n >= 0 && n < count - 1; ++n) {
        read_word(p, n, other);
        if (compare_words(text, other) != 0) break;
        if (n != pos && std::strcmp(text, other) == 0) return n;
    }
    return -1;
}

ChangeResult merge_headword(Program& p, std::int32_t into, std::int32_t from) {
    IndexRecord moved{};
    read_index_record(p, from, moved);
    IndexRecord& kept = store_of(p).record_buf;
    read_index_record(p, into, kept);
    const Offset kept_list = kept.list_offset;
    std::vector<Text> kept_entries = read_list_entries(p, read_offset(kept_list));
    std::vector<Text> moved_entries = read_list_entries(p, read_offset(moved.list_offset));
    std::vector<std::string_view> added = missing_entries(kept_entries, moved_entries);
    if (kept_entries.size() + added.size() > static_cast<std::size_t>(LIST_MAX_ENTRIES)) return ChangeResult::list_full;
    if (!added.empty()) {
        if (!write_list(p, &kept_list, added)) return ChangeResult::offset_limit;
        write_record(p, into);
    }
    // The merged list is written before the word leaves: a run cut short in between
    // leaves both words, with nothing lost.
    remove_record(p, from);
    return ChangeResult::done;
}

}  // namespace dictionary
