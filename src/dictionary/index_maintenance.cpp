// Index maintenance: word tails appended to .sfx; records appended, inserted, moved
// and removed in the .ndx file, shifted through shift_buf in blocks of SHIFT_BLOCK.
#include "dictionary/index_maintenance.h"

#include <algorithm>
#include <cstring>

#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/store_state.h"
#include "program/machine.h"

namespace dictionary {
namespace {

// Moves the count records (at most SHIFT_BLOCK) starting at first by delta places.
void shift_records(Program& p, std::int32_t first, std::int32_t count, std::int32_t delta) {
    // A count of 0 or less does nothing, and shift_up and shift_down rely on this for an empty
    // last block. The whole block is read before it is written back, so the one-record overlap
    // loses nothing.
    if (count <= 0) return;
    auto& dos = machine_of(p).dos();
    pc::FileHandle ndx = store_of(p).ndx_handle;
    std::int32_t bytes = count * RECORD_SIZE;
    dos.seek(ndx, first * RECORD_SIZE);
    dos.read(ndx, store_of(p).shift_buf.data(), bytes);
    dos.seek(ndx, (first + delta) * RECORD_SIZE);
    dos.write(ndx, store_of(p).shift_buf.data(), bytes);
}

// Records target .. source - 1 move up one place, in blocks from the top down.
void shift_up(Program& p, std::int32_t target, std::int32_t source) {
    // The highest blocks move first, so each record is read before the one below lands on it. With
    // source - target = 2 * SHIFT_BLOCK + 3, two whole blocks move, then the 3 lowest records.
    // Record source is overwritten, and record target is left as a copy for the caller to replace.
    std::int32_t i = source - SHIFT_BLOCK;
    for (; i >= target; i -= SHIFT_BLOCK) shift_records(p, i, SHIFT_BLOCK, 1);
    i += SHIFT_BLOCK;
    shift_records(p, target, i - target, 1);
}

// Records source + 1 .. target - 1 move down one place, in blocks from the bottom up.
void shift_down(Program& p, std::int32_t target, std::int32_t source) {
    // The lowest blocks move first, the mirror of shift_up; record source is overwritten, and
    // record target - 1 is left for the caller.
    std::int32_t i = source + 1;
    for (; i + SHIFT_BLOCK <= target; i += SHIFT_BLOCK) shift_records(p, i, SHIFT_BLOCK, -1);
    shift_records(p, i, target - i, -1);
}

void write_at(Program& p, std::int32_t pos, const IndexRecord& record) {
    auto& dos = machine_of(p).dos();
    dos.seek(store_of(p).ndx_handle, pos * RECORD_SIZE);
    dos.write(store_of(p).ndx_handle, &record, RECORD_SIZE);
}

// The last END_RECORD among the last SHIFT_BLOCK records, or -1.
std::int32_t last_end_record(Program& p, std::int32_t count) {
    // Only the last SHIFT_BLOCK records are searched, from the end, and a short read gives -1.
    std::int32_t first = std::max(0, count - SHIFT_BLOCK);
    std::int32_t n = count - first;
    auto& dos = machine_of(p).dos();
    dos.seek(store_of(p).ndx_handle, first * RECORD_SIZE);
    if (dos.read(store_of(p).ndx_handle, store_of(p).shift_buf.data(), n * RECORD_SIZE) != n * RECORD_SIZE) return -1;
    for (std::int32_t i = n - 1; i >= 0; --i) {
        IndexRecord record;
        std::memcpy(&record, store_of(p).shift_buf.data() + i * RECORD_SIZE, RECORD_SIZE);
        if (record == END_RECORD) return first + i;
    }
    return -1;
}

}  // namespace

bool store_word(Program& p, const std::uint8_t* coded, int length) {
    IndexRecord& record = store_of(p).record_buf;
    length = std::clamp(length, 0, WORD_MAX);
    for (int i = 0; i < HEAD_LEN; ++i) record.head[static_cast<std::size_t>(i)] = i < length ? coded[i] : 0;
    if (length <= HEAD_LEN) {
        record.tail_offset = {};
        return true;
    }
    // Zero-filled, so the byte after the copied codes ends the tail: length 8 writes 3 codes and a
    // zero. At WORD_MAX, the 71 codes and the zero fill all TAIL_MAX + 1 bytes.
    std::uint8_t tail[TAIL_MAX + 1] = {};
    std::copy(coded + HEAD_LEN, coded + length, tail);
    // On refusal the head of record_buf already holds the new codes, but .sfx is untouched.
    if (!reserve_offset(p, DictFile::sfx, SFX_FILLER, record.tail_offset.data())) return false;
    reopen(p, DictFile::sfx, pc::OpenMode::append);
    machine_of(p).dos().write(store_of(p).sfx_handle, tail, length - HEAD_LEN + 1);
    reopen(p, DictFile::sfx, pc::OpenMode::read_write);
    return true;
}

void append_record(Program& p) {
    auto& dos = machine_of(p).dos();
    std::int32_t length = dos.length(store_of(p).ndx_handle);
    // A partial last record is cut first so that the new one starts on a record boundary: 25 bytes
    // become 22.
    if (length > 0 && length % RECORD_SIZE != 0) dos.set_length(store_of(p).ndx_handle, length - length % RECORD_SIZE);
    reopen(p, DictFile::ndx, pc::OpenMode::append);
    dos.write(store_of(p).ndx_handle, &store_of(p).record_buf, RECORD_SIZE);
    reopen(p, DictFile::ndx, pc::OpenMode::read_write);
}

void insert_record(Program& p, std::int32_t from, std::int32_t to) {
    // Saved first, because shift_up overwrites record from.
    IndexRecord saved{};
    read_index_record(p, from, saved);
    shift_up(p, to, from);
    write_at(p, to, saved);
}

// When source < target, taking source out moves each later record down one, so record_buf lands at
// target - 1. For source 2 and target 6, records 3 to 5 move into 2 to 4, and record_buf goes to
// 5.
void move_record(Program& p, std::int32_t target, std::int32_t source) {
    if (source >= target) {
        shift_up(p, target, source);
        write_at(p, target, store_of(p).record_buf);
    } else {
        shift_down(p, target, source);
        write_at(p, target - 1, store_of(p).record_buf);
    }
}

void remove_record(Program& p, std::int32_t pos) {
    std::int32_t count = record_count(p);
    read_index_record(p, pos, store_of(p).record_buf);
    // With target = count, the records after pos move down and the removed record itself is
    // written last, where set_length then cuts it off.
    move_record(p, count, pos);
    machine_of(p).dos().set_length(store_of(p).ndx_handle, (count - 1) * RECORD_SIZE);
    reopen(p, DictFile::ndx, pc::OpenMode::read_write);
}

int recover_index(Program& p) {
    StoreLock lock(p, LockKind::exclusive);
    if (!lock.held()) return 0;
    std::int32_t count = record_count(p);
    if (count < 2) return 0;
    std::int32_t end = last_end_record(p, count);
    if (end < 0) return 0;
    int moved = 0;
    char text[WORD_SIZE];
    for (; end < count - 1; ++end, ++moved) {
        read_stored_word(p, end + 1, text);
        std::int16_t found = 0;
        // The search covers records 0 .. end, the end record among them. Each insertion moves the
        // end record up one, which ++end follows: with count 10 and the end record at 7, records 8
        // and 9 are inserted and 2 is returned.
        insert_record(p, end + 1, find_stored_word(p, end + 1, text, found));
    }
    return moved;
}

}  // namespace dictionary
