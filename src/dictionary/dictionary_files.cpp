// Opening, creating and closing the dictionary files; record reading and writing;
// storable 24-bit offsets and the filler that pads a file to one.
#include "dictionary/dictionary_files.h"

#include <algorithm>
#include <cstring>

#include "dictionary/dictionary_image.h"
#include "dictionary/index_maintenance.h"
#include "dictionary/store_lock.h"
#include "program/program.h"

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
    auto& dos = p.pc.dos();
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

// The handle of .ndx that carries the dictionary's lock, none held yet.
void open_lock(Program& p) {
    p.store.lock_handle = p.pc.dos().open(path_of(p, DictFile::ndx), pc::OpenMode::read);
    p.store.lock_depth = 0;
    p.store.lock_exclusive = false;
}

}  // namespace

pc::FileHandle& handle_of(Program& p, DictFile file) {
    switch (file) {
        case DictFile::ndx: return p.store.ndx_handle;
        case DictFile::sfx: return p.store.sfx_handle;
        case DictFile::rec: break;
    }
    return p.store.rec_handle;
}

const char* path_of(const Program& p, DictFile file) {
    switch (file) {
        case DictFile::ndx: return p.config.files.ndx_path.data();
        case DictFile::sfx: return p.config.files.sfx_path.data();
        case DictFile::rec: break;
    }
    return p.config.files.rec_path.data();
}

void reopen(Program& p, DictFile file, pc::OpenMode mode) {
    pc::FileHandle& handle = handle_of(p, file);
    p.pc.dos().close(handle);
    handle = p.pc.dos().open(path_of(p, file), mode);
}

void open_dictionary(Program& p) {
    open_or_create(p, DictFile::ndx);
    open_or_create(p, DictFile::sfx);
    open_or_create(p, DictFile::rec);
    open_lock(p);
    StoreLock lock(p, LockKind::exclusive);
    recover_index(p);
}

void open_dictionary_read_only(Program& p) {
    auto& dos = p.pc.dos();
    for (DictFile file : {DictFile::ndx, DictFile::sfx, DictFile::rec})
        handle_of(p, file) = dos.open(path_of(p, file), pc::OpenMode::read);
    open_lock(p);
}

void close_dictionary(Program& p) {
    auto& dos = p.pc.dos();
    Store& store = p.store;
    for (pc::FileHandle* handle : {&store.ndx_handle, &store.sfx_handle, &store.rec_handle, &store.lock_handle}) {
        dos.close(*handle);
        *handle = pc::INVALID_HANDLE;
    }
    store.lock_depth = 0;
    store.lock_exclusive = false;
}

std::int32_t record_count(Program& p) {
    std::int32_t length = p.pc.dos().length(p.store.ndx_handle);
    return length < 0 ? 0 : length / RECORD_SIZE;
}

bool offset_room(Program& p, DictFile file) {
    std::int32_t length = p.pc.dos().length(handle_of(p, file));
    return length >= 0 && static_cast<std::uint32_t>(length) < OFFSET_LIMIT;
}

bool reserve_offset(Program& p, DictFile file, std::uint8_t filler, std::uint8_t* out) {
    auto& dos = p.pc.dos();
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
    auto& dos = p.pc.dos();
    record = IndexRecord{};
    std::int32_t at = record_position(n);
    if (at < 0 || dos.seek(p.store.ndx_handle, at) != at) return false;
    IndexRecord read{};
    if (dos.read(p.store.ndx_handle, &read, RECORD_SIZE) != RECORD_SIZE) return false;
    record = read;
    return true;
}

void record_word(Program& p, const IndexRecord& record, std::uint8_t* coded) {
    std::string codes = head_codes(record);
    std::uint32_t tail_offset = read_offset(record.tail_offset);
    auto& dos = p.pc.dos();
    if (tail_offset != 0 && dos.seek(p.store.sfx_handle, static_cast<std::int32_t>(tail_offset)) >= 0) {
        char tail[TAIL_MAX] = {};
        std::int32_t got = dos.read(p.store.sfx_handle, tail, TAIL_MAX);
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
    auto& dos = p.pc.dos();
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
    auto& dos = p.pc.dos();
    std::int32_t at = record_position(pos);
    if (at < 0) return;
    dos.seek(p.store.ndx_handle, at);
    dos.write(p.store.ndx_handle, &p.store.record_buf, RECORD_SIZE);
    reopen(p, DictFile::ndx, pc::OpenMode::read_write);
}

int trimmed_length(const char* text) {
    int length = static_cast<int>(std::strlen(text));
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}

}  // namespace dictionary
