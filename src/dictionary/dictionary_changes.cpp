// The changes of the dictionary dialogs, each whole under the exclusive lock, in the
// order: lock (or answer busy), repair an interrupted addition, find the word again,
// check that every offset the change needs can be stored, then write.
#include "dictionary/dictionary_changes.h"

#include <algorithm>
#include <cstring>

#include "dictionary/dictionary_files.h"
#include "dictionary/headword_merge.h"
#include "dictionary/index_maintenance.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "dictionary/translation_lists.h"
#include "dictionary/word_coding.h"

namespace dictionary {
namespace {

// text cut after WORD_MAX characters.
Text cut_text(std::string_view text) {
    Text out{};
    std::memcpy(out.data(), text.data(), std::min<std::size_t>(text.size(), WORD_MAX));
    return out;
}

// text cut after WORD_MAX characters and without its trailing spaces.
Text trimmed_text(std::string_view text) {
    Text out = cut_text(text);
    out[static_cast<std::size_t>(trimmed_length(out.data()))] = 0;
    return out;
}

int coded_length(const std::uint8_t* coded) {
    return static_cast<int>(std::strlen(reinterpret_cast<const char*>(coded)));
}

// The word fields of two records are the same: their words are one stored word.
bool same_word(const IndexRecord& a, const IndexRecord& b) {
    return a.head == b.head && a.tail_offset == b.tail_offset;
}

// The position the word's record holds now, or -1 when it is no longer in the index.
// The record as seen is preferred; failing that, the same stored word whose list
// another program has replaced meanwhile.
std::int32_t locate(Program& p, const WordRef& word) {
    std::int32_t count = record_count(p);
    if (word.record == END_RECORD) return -1;
    IndexRecord record{};
    if (word.pos >= 0 && word.pos < count - 1 && read_index_record(p, word.pos, record) && record == word.record)
        return word.pos;
    std::uint8_t coded[WORD_SIZE];
    char text[WORD_SIZE];
    char other[WORD_SIZE];
    record_word(p, word.record, coded);
    decode_stored(store_of(p).subst_table, coded, text, WORD_SIZE);
    std::int16_t found = 0;
    std::int32_t same = -1;
    for (std::int32_t pos = find_stored_word(p, count, text, found); pos >= 0 && pos < count - 1; ++pos) {
        read_stored_word(p, pos, other);
        if (compare_words(text, other) != 0) break;
        read_index_record(p, pos, record);
        if (record == word.record) return pos;
        if (same_word(record, word.record) && (same < 0 || pos == word.pos)) same = pos;
    }
    return same;
}

// Start of entry number entry (from 1) of the list at offset and of the entry after
// it, when that entry reads text.
bool find_entry(Program& p, std::uint32_t offset, int entry, const Text& text, std::int32_t& start,
                std::int32_t& next) {
    ListPage page;
    page.start[PAGE_LINES] = static_cast<std::int32_t>(offset);
    page.has_next = true;
    for (int first = 1; page.has_next; first += PAGE_LINES) {
        page = read_list_page(p, page.start[PAGE_LINES]);
        int line = entry - first;
        if (line >= PAGE_LINES) continue;
        if (line >= page.count || std::strcmp(page.text[static_cast<std::size_t>(line)].data(), text.data()) != 0)
            return false;
        start = page.start[static_cast<std::size_t>(line)];
        next = page.start[static_cast<std::size_t>(line) + 1];
        return true;
    }
    return false;
}

}  // namespace

WordRef word_at(Program& p, std::int32_t pos) {
    WordRef word;
    word.pos = pos;
    read_index_record(p, pos, word.record);
    return word;
}

Lookup find_word_ref(Program& p, std::string_view text, WordRef& word) {
    word = WordRef{};
    StoreLock lock(p, LockKind::shared);
    if (!lock.held()) return Lookup::busy;
    Text wanted = trimmed_text(text);
    std::int16_t found = 0;
    std::int32_t pos = find_word(p, record_count(p), wanted.data(), found);
    if (!found) return Lookup::absent;
    word = word_at(p, pos);
    return Lookup::found;
}

Lookup relocate(Program& p, WordRef& word) {
    StoreLock lock(p, LockKind::shared);
    if (!lock.held()) return Lookup::busy;
    std::int32_t pos = locate(p, word);
    if (pos < 0) return Lookup::absent;
    word.pos = pos;
    return Lookup::found;
}

ChangeResult add_word(Program& p, std::string_view word, std::span<const std::string_view> translations) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return ChangeResult::busy;
    recover_index(p);
    Text text = trimmed_text(word);
    if (text[0] == 0) return ChangeResult::empty_word;
    if (translations.size() > static_cast<std::size_t>(LIST_MAX_ENTRIES)) return ChangeResult::list_full;
    std::int32_t count = record_count(p);
    if (count <= 0) return ChangeResult::no_index;
    std::int16_t found = 0;
    std::int32_t pos = find_word(p, count, text.data(), found);
    std::uint8_t coded[WORD_SIZE];
    encode_word(p, text.data(), coded);
    int length = coded_length(coded);
    if (!offset_room(p, DictFile::rec) || (length > HEAD_LEN && !offset_room(p, DictFile::sfx)))
        return ChangeResult::offset_limit;

    store_of(p).record_buf = IndexRecord{};
    write_list(p, nullptr, translations);
    store_word(p, coded, length);
    append_record(p);
    insert_record(p, count, pos);
    return ChangeResult::done;
}

ChangeResult add_translations(Program& p, const WordRef& word, std::span<const std::string_view> translations) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return ChangeResult::busy;
    recover_index(p);
    std::int32_t pos = locate(p, word);
    if (pos < 0) return ChangeResult::word_gone;
    if (!offset_room(p, DictFile::rec)) return ChangeResult::offset_limit;

    read_index_record(p, pos, store_of(p).record_buf);
    Offset old_list = store_of(p).record_buf.list_offset;
    // Every reader stops after LIST_MAX_ENTRIES entries: a longer list would hide some.
    std::size_t held = read_list_entries(p, read_offset(old_list)).size();
    std::size_t room = static_cast<std::size_t>(LIST_MAX_ENTRIES) - std::min<std::size_t>(held, LIST_MAX_ENTRIES);
    if (room == 0 && !translations.empty()) return ChangeResult::list_full;
    std::span<const std::string_view> stored = translations.first(std::min(room, translations.size()));
    write_list(p, &old_list, stored);
    write_record(p, pos);
    return stored.size() < translations.size() ? ChangeResult::list_full : ChangeResult::done;
}

ChangeResult edit_word(Program& p, const WordRef& word, std::string_view new_text) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return ChangeResult::busy;
    recover_index(p);
    Text text = trimmed_text(new_text);
    if (text[0] == 0) return ChangeResult::empty_word;
    std::int32_t pos = locate(p, word);
    if (pos < 0) return ChangeResult::word_gone;
    // A second record of a headword would never be reached: the two become one.
    if (std::int32_t same = same_headword_elsewhere(p, text.data(), pos); same >= 0)
        return merge_headword(p, same, pos);
    std::uint8_t coded[WORD_SIZE];
    encode_word(p, text.data(), coded);
    int length = coded_length(coded);
    if (length > HEAD_LEN && !offset_room(p, DictFile::sfx)) return ChangeResult::offset_limit;

    read_index_record(p, pos, store_of(p).record_buf);
    store_word(p, coded, length);
    std::int16_t found = 0;
    std::int32_t target = find_word(p, record_count(p), text.data(), found);
    move_record(p, target, pos);
    return ChangeResult::done;
}

ChangeResult delete_word(Program& p, const WordRef& word) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return ChangeResult::busy;
    recover_index(p);
    std::int32_t pos = locate(p, word);
    if (pos < 0) return ChangeResult::word_gone;
    remove_record(p, pos);
    return ChangeResult::done;
}

ChangeResult delete_translation(Program& p, const WordRef& word, int entry, std::string_view text) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return ChangeResult::busy;
    recover_index(p);
    std::int32_t pos = locate(p, word);
    if (pos < 0 || entry < 1) return ChangeResult::word_gone;
    read_index_record(p, pos, store_of(p).record_buf);
    std::int32_t start = 0;
    std::int32_t next = 0;
    if (!find_entry(p, read_offset(store_of(p).record_buf.list_offset.data()), entry, cut_text(text), start, next))
        return ChangeResult::word_gone;
    delete_list_entry(p, start, next);
    return ChangeResult::done;
}

}  // namespace dictionary
