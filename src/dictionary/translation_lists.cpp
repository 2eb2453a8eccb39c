// Translation lists: reading a page of entries, appending, copying and deleting
// entries, and writing a whole new list. Entries are read a byte at a time.
#include "dictionary/translation_lists.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "dictionary/dictionary_files.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"
#include "program/machine.h"

namespace dictionary {
namespace {

enum class EntryEnd { entry, list };

// Reads one entry from the current position of .rec into coded (WORD_SIZE bytes; codes
// beyond WORD_MAX are skipped). The list ends at "*", at the end of the file, at
// position limit, or after ENTRY_SCAN_MAX bytes without the entry's zero byte.
EntryEnd read_entry(Program& p, std::uint8_t* coded, std::int32_t limit = INT32_MAX) {
    auto& dos = machine_of(p).dos();
    std::int32_t at = dos.position(store_of(p).rec_handle);
    int length = 0;
    coded[0] = 0;
    for (int scanned = 0; at >= 0 && at < limit && scanned < ENTRY_SCAN_MAX; ++at, ++scanned) {
        std::uint8_t byte = 0;
        if (dos.read(store_of(p).rec_handle, &byte, 1) != 1) break;
        if (byte == LIST_END) break;
        if (byte == 0) return EntryEnd::entry;
        if (length < WORD_MAX) {
            coded[length++] = byte;
            coded[length] = 0;
        }
    }
    return EntryEnd::list;
}

void append_byte(Program& p, std::uint8_t byte) { machine_of(p).dos().write(store_of(p).rec_handle, &byte, 1); }

}  // namespace

ListPage read_list_page(Program& p, std::int32_t page_start) {
    StoreLock lock(p, LockKind::shared);
    auto& dos = machine_of(p).dos();
    pc::FileHandle rec = store_of(p).rec_handle;
    ListPage page;
    if (page_start < 0 || dos.seek(rec, page_start) != page_start) return page;
    std::uint8_t coded[WORD_SIZE];
    for (int i = 0; i < PAGE_LINES; ++i) {
        page.start[static_cast<std::size_t>(i)] = dos.position(rec);
        if (read_entry(p, coded) == EntryEnd::list) return page;
        decode_word(p, coded, page.text[static_cast<std::size_t>(i)].data(), WORD_SIZE);
        page.count = i + 1;
    }
    std::int32_t after = dos.position(rec);
    page.start[PAGE_LINES] = after;
    std::uint8_t next = LIST_END;
    page.has_next = dos.read(rec, &next, 1) == 1 && next != LIST_END;
    dos.seek(rec, after);
    return page;
}

std::vector<Text> read_list_entries(Program& p, std::uint32_t offset) {
    std::vector<Text> entries;
    std::int32_t start = static_cast<std::int32_t>(offset);
    for (int pages = 0; pages < MAX_PAGES; ++pages) {
        ListPage page = read_list_page(p, start);
        entries.insert(entries.end(), page.text.begin(), page.text.begin() + page.count);
        if (!page.has_next) break;
        start = page.start[PAGE_LINES];
    }
    return entries;
}

void append_list_entry(Program& p, std::string_view text) {
    char entry[WORD_SIZE] = {};
    std::memcpy(entry, text.data(), std::min<std::size_t>(text.size(), WORD_MAX));
    entry[trimmed_length(entry)] = 0;
    std::uint8_t coded[WORD_SIZE];
    encode_word(p, entry, coded);
    machine_of(p).dos().write(store_of(p).rec_handle, coded,
                              static_cast<std::int32_t>(std::strlen(reinterpret_cast<char*>(coded)) + 1));
}

void copy_list_entries(Program& p, std::int32_t old_offset) {
    auto& dos = machine_of(p).dos();
    // Entries appended by the copy lie beyond this: a list without its end byte stops here.
    std::int32_t limit = dos.length(store_of(p).rec_handle);
    std::int32_t at = old_offset;
    std::uint8_t coded[WORD_SIZE];
    for (int copied = 0; copied < LIST_MAX_ENTRIES; ++copied) {
        dos.seek(store_of(p).rec_handle, at);
        EntryEnd end = read_entry(p, coded, limit);
        at = dos.position(store_of(p).rec_handle);
        if (end == EntryEnd::list) return;
        reopen(p, DictFile::rec, pc::OpenMode::append);
        dos.write(store_of(p).rec_handle, coded,
                  static_cast<std::int32_t>(std::strlen(reinterpret_cast<char*>(coded)) + 1));
        reopen(p, DictFile::rec, pc::OpenMode::read_write);
    }
}

void delete_list_entry(Program& p, std::int32_t start, std::int32_t next) {
    if (start < 0 || next <= start) return;
    auto& dos = machine_of(p).dos();
    pc::FileHandle rec = store_of(p).rec_handle;
    for (std::int32_t k = 0;; ++k) {
        std::uint8_t byte = LIST_END;  // the end of the file ends the list here
        dos.seek(rec, next + k);
        dos.read(rec, &byte, 1);
        dos.seek(rec, start + k);
        dos.write(rec, &byte, 1);
        if (byte == LIST_END) return;
    }
}

bool write_list(Program& p, const Offset* old_list, std::span<const std::string_view> translations) {
    Offset offset{};
    if (!reserve_offset(p, DictFile::rec, REC_FILLER, offset.data())) return false;
    if (old_list) copy_list_entries(p, static_cast<std::int32_t>(read_offset(old_list->data())));
    reopen(p, DictFile::rec, pc::OpenMode::append);
    for (std::string_view text : translations) append_list_entry(p, text);
    append_byte(p, LIST_END);
    reopen(p, DictFile::rec, pc::OpenMode::read_write);
    store_of(p).record_buf.list_offset = offset;
    return true;
}

}  // namespace dictionary
