// Opening, creating and closing the dictionary files; record reading and writing;
// storable 24-bit offsets and the filler that pads a file to one.
#include "dictionary/dictionary_files.h"

#include <algorithm>
#include <cstring>

#include "dictionary/active_dictionary.h"
#include "dictionary/base_form_search.h"
#include "dictionary/dictionary_image.h"
#include "dictionary/index_maintenance.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "dictionary/word_coding.h"
#include "program/machine.h"

namespace dictionary {
namespace {

// Byte position of record n, or -1 when it lies outside the reach of a file position.
std::int32_t record_position(std::int32_t n) {
    if (n < 0 || n > INT32_MAX / RECORD_SIZE - 1) return -1;
    return n * RECORD_SIZE;
}

// Opens a dictionary file for reading and writing; a missing one is created with
// its first content. An existing file that cannot be opened is never emptied.
void open_or_create(Program& p, DictFile file) {
    auto& dos = machine_of(p).dos();
    const char* path = path_of(p, file);
    pc::FileHandle& handle = handle_of(p, file);
    handle = dos.open(path, pc::OpenMode::read_write);
    if (handle != pc::INVALID_HANDLE || dos.exists(path)) return;
    handle = dos.create(path);
    switch (file) {
        case DictFile::ndx: dos.write(handle, &END_RECORD, RECORD_SIZE); break;
        case DictFile::sfx:
            dos.write(handle, &SFX_FIRST_BYTE, 1);
            reopen(p, DictFile::sfx, pc::OpenMode::read_write);
            break;
        case DictFile::rec: dos.write(handle, &REC_FIRST_BYTE, 1); break;
    }
}

// The path of the dictionary's file with another extension (".lck", ".rpl").
std::string sibling_path(const Program& p, const char* extension) {
    std::string path = path_of(p, DictFile::ndx);
    std::size_t dot = path.rfind('.');
    return path.substr(0, dot) + extension;
}

// The file whose lock orders the programs sharing the dictionary. It is never
// replaced, so a lock on it holds across a replacement of the files; where it
// cannot be made (a folder that is not writable) the index carries the lock.
pc::FileHandle open_lock_file(Program& p) {
    auto& dos = machine_of(p).dos();
    std::string path = sibling_path(p, LOCK_EXTENSION);
    pc::FileHandle handle = dos.open(path, pc::OpenMode::read);
    if (handle == pc::INVALID_HANDLE && !dos.exists(path)) handle = dos.create(path);
    if (handle == pc::INVALID_HANDLE) handle = dos.open(path_of(p, DictFile::ndx), pc::OpenMode::read);
    return handle;
}

// The handle that carries the dictionary's lock, none held yet.
void open_lock(Program& p) {
    Store& store = store_of(p);
    store.lock_handle = open_lock_file(p);
    store.lock_depth = 0;
    store.lock_exclusive = false;
}

}  // namespace

pc::FileHandle& handle_of(Program& p, DictFile file) {
    switch (file) {
        case DictFile::ndx: return store_of(p).ndx_handle;
        case DictFile::sfx: return store_of(p).sfx_handle;
        case DictFile::rec: break;
    }
    return store_of(p).rec_handle;
}

const char* path_of(const Program& p, DictFile file) {
    const ActiveDictionary active = active_dictionary(p);
    switch (file) {
        case DictFile::ndx: return active.ndx_path;
        case DictFile::sfx: return active.sfx_path;
        case DictFile::rec: break;
    }
    return active.rec_path;
}

void reopen(Program& p, DictFile file, pc::OpenMode mode) {
    pc::FileHandle& handle = handle_of(p, file);
    machine_of(p).dos().close(handle);
    handle = machine_of(p).dos().open(path_of(p, file), mode);
}

bool open_dictionary(Program& p) {
    store_of(p).read_only = false;
    choose_base_forms(p);
    open_lock(p);
    // The table and the three files are read under one hold, after a replacement
    // that a killed run left half done is completed: they are all of one set.
    // The hold opens the table and the files of the set in place (see StoreLock).
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return false;
    recover_index(p);
    return true;
}

void open_current_set(Program& p) {
    auto& dos = machine_of(p).dos();
    Store& store = store_of(p);
    for (pc::FileHandle* handle : {&store.ndx_handle, &store.sfx_handle, &store.rec_handle}) {
        dos.close(*handle);
        *handle = pc::INVALID_HANDLE;
    }
    dos.finish_replacement(sibling_path(p, MARKER_EXTENSION));
    if (dos.exists(active_dictionary(p).sbs_path)) load_subst_table(p);
    for (DictFile file : {DictFile::ndx, DictFile::sfx, DictFile::rec}) {
        if (store.read_only) handle_of(p, file) = dos.open(path_of(p, file), pc::OpenMode::read);
        else open_or_create(p, file);
    }
}

bool files_replaced(Program& p) {
    pc::FileHandle ndx = store_of(p).ndx_handle;
    return ndx == pc::INVALID_HANDLE || !machine_of(p).dos().same_file(ndx, path_of(p, DictFile::ndx));
}

bool open_dictionary_read_only(Program& p) {
    // The files are opened by the hold of the lock, which completes a replacement
    // that a killed run left half done, as for a change.
    store_of(p).read_only = true;
    choose_base_forms(p);
    open_lock(p);
    StoreLock lock(p, LockKind::shared);
    return lock.held();
}

void close_dictionary(Program& p) {
    auto& dos = machine_of(p).dos();
    Store& store = store_of(p);
    for (pc::FileHandle* handle : {&store.ndx_handle, &store.sfx_handle, &store.rec_handle, &store.lock_handle}) {
        dos.close(*handle);
        *handle = pc::INVALID_HANDLE;
    }
    store.lock_depth = 0;
    store.lock_exclusive = false;
}

std::int32_t record_count(Program& p) {
    std::int32_t length = machine_of(p).dos().length(store_of(p).ndx_handle);
    return length < 0 ? 0 : length / RECORD_SIZE;
}

bool offset_room(Program& p, DictFile file) {
    std::int32_t length = machine_of(p).dos().length(handle_of(p, file));
    return length >= 0 && static_cast<std::uint32_t>(length) < OFFSET_LIMIT;
}

bool reserve_offset(Program& p, DictFile file, std::uint8_t filler, std::uint8_t* out) {
    auto& dos = machine_of(p).dos();
    if (!offset_room(p, file)) return false;
    std::int32_t length = dos.length(handle_of(p, file));
    while (make_offset(static_cast<std::uint32_t>(length), out) != 0) {
        reopen(p, file, pc::OpenMode::append);
        dos.write(handle_of(p, file), &filler, 1);
        reopen(p, file, pc::OpenMode::read_write);
        std::int32_t grown = dos.length(handle_of(p, file));
        if (grown <= length) return false;  // the file does not grow: give up
        length = grown;
    }
    return true;
}

bool read_index_record(Program& p, std::int32_t n, IndexRecord& record) {
    StoreLock lock(p, LockKind::shared);
    auto& dos = machine_of(p).dos();
    record = IndexRecord{};
    std::int32_t at = record_position(n);
    if (at < 0 || dos.seek(store_of(p).ndx_handle, at) != at) return false;
    IndexRecord read{};
    if (dos.read(store_of(p).ndx_handle, &read, RECORD_SIZE) != RECORD_SIZE) return false;
    record = read;
    return true;
}

void record_word(Program& p, const IndexRecord& record, std::uint8_t* coded) {
    std::string codes = head_codes(record);
    std::uint32_t tail_offset = read_offset(record.tail_offset);
    auto& dos = machine_of(p).dos();
    if (tail_offset != 0 && dos.seek(store_of(p).sfx_handle, static_cast<std::int32_t>(tail_offset)) >= 0) {
        char tail[TAIL_MAX] = {};
        std::int32_t got = dos.read(store_of(p).sfx_handle, tail, TAIL_MAX);
        codes += read_tail(std::string_view(tail, static_cast<std::size_t>(std::max(got, 0))), 0);
    }
    std::memcpy(coded, codes.c_str(), codes.size() + 1);
}

void read_record(Program& p, std::int32_t n, std::uint8_t* coded, std::uint8_t* list) {
    StoreLock lock(p, LockKind::shared);
    IndexRecord record{};
    read_index_record(p, n, record);
    record_word(p, record, coded);
    bool ended = false;
    for (int i = 0; i < OFFSET_LEN; ++i) {
        ended = ended || record.list_offset[static_cast<std::size_t>(i)] == 0;
        list[i] = ended ? 0 : record.list_offset[static_cast<std::size_t>(i)];
    }
}

bool read_file_image(Program& p, DictFile file, std::string& bytes) {
    auto& dos = machine_of(p).dos();
    pc::FileHandle handle = handle_of(p, file);
    std::int32_t length = dos.length(handle);
    bytes.clear();
    if (length < 0) return false;
    bytes.resize(static_cast<std::size_t>(length));
    if (dos.seek(handle, 0) != 0) return false;
    std::int32_t got = length ? dos.read(handle, bytes.data(), length) : 0;
    return got == length;
}

void write_record(Program& p, std::int32_t pos) {
    auto& dos = machine_of(p).dos();
    std::int32_t at = record_position(pos);
    if (at < 0) return;
    dos.seek(store_of(p).ndx_handle, at);
    dos.write(store_of(p).ndx_handle, &store_of(p).record_buf, RECORD_SIZE);
    reopen(p, DictFile::ndx, pc::OpenMode::read_write);
}

int trimmed_length(const char* text) {
    int length = static_cast<int>(std::strlen(text));
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}

}  // namespace dictionary
