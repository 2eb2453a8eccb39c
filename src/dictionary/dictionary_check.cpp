// The consistency check of an open dictionary, made under the shared lock: the
// shape of the three files, the end record, the order of the words, and every tail
// and list that a record reaches.
#include "dictionary/dictionary_check.h"

#include <string>

#include "dictionary/dictionary_files.h"
#include "dictionary/index_search.h"
#include "dictionary/store_lock.h"
#include "dictionary/word_coding.h"
#include "program/program.h"

namespace dictionary {
namespace {

using Problems = std::vector<std::string>;

struct Lengths {
    std::int32_t ndx, sfx, rec;
};

bool storable(const Offset& offset) {
    std::uint8_t bytes[OFFSET_LEN];
    return make_offset(read_offset(offset.data()), bytes) == 0;
}

std::uint8_t byte_at(Program& p, pc::FileHandle file, std::int32_t at) {
    std::uint8_t byte = 0;
    p.pc.dos().seek(file, at);
    p.pc.dos().read(file, &byte, 1);
    return byte;
}

// What is wrong with the tail at offset, or an empty text.
std::string tail_problem(Program& p, std::uint32_t offset, int head_codes, std::int32_t sfx_length) {
    if (head_codes < HEAD_LEN) return "a tail after a head of fewer than 5 codes";
    if (offset >= static_cast<std::uint32_t>(sfx_length)) return "tail offset " + std::to_string(offset) + " beyond .sfx";
    std::uint8_t tail[TAIL_MAX + 1] = {};
    p.pc.dos().seek(p.store.sfx_handle, static_cast<std::int32_t>(offset));
    std::int32_t got = p.pc.dos().read(p.store.sfx_handle, tail, TAIL_MAX + 1);
    if (got > 0 && tail[0] == 0) return "empty tail at " + std::to_string(offset);
    for (std::int32_t i = 0; i < got; ++i)
        if (tail[i] == 0) return {};
    return "tail at " + std::to_string(offset) + " not ended within 71 codes";
}

// What is wrong with the list at offset, or an empty text.
std::string list_problem(Program& p, std::uint32_t offset, std::int32_t rec_length) {
    if (offset >= static_cast<std::uint32_t>(rec_length)) return "list offset " + std::to_string(offset) + " beyond .rec";
    auto& dos = p.pc.dos();
    dos.seek(p.store.rec_handle, static_cast<std::int32_t>(offset));
    std::uint8_t buffer[512];
    int entry_codes = 0;
    int entry = 1;
    for (;;) {
        std::int32_t got = dos.read(p.store.rec_handle, buffer, sizeof buffer);
        if (got <= 0) return "list at " + std::to_string(offset) + " not ended before the end of .rec";
        for (std::int32_t i = 0; i < got; ++i) {
            if (buffer[i] == LIST_END) return {};
            if (buffer[i] == 0) {
                entry_codes = 0;
                ++entry;
            } else if (++entry_codes == WORD_SIZE) {
                return "list at " + std::to_string(offset) + ": entry " + std::to_string(entry) +
                       " longer than 76 codes";
            }
        }
    }
}

// Codes of the head before its first zero; gap is set when codes follow that zero.
int head_codes(const IndexRecord& record, bool& gap) {
    int codes = 0;
    bool ended = false;
    gap = false;
    for (std::uint8_t code : record.head) {
        if (code == 0) ended = true;
        else if (ended) gap = true;
        else ++codes;
    }
    return codes;
}

void check_record(Program& p, std::int32_t n, const IndexRecord& record, const Lengths& lengths, Problems& problems) {
    auto report = [&](const std::string& text) { problems.push_back("record " + std::to_string(n) + ": " + text); };
    if (record == END_RECORD) report("an end record before the last record");
    bool gap = false;
    int codes = head_codes(record, gap);
    if (gap) report("codes after a zero in the head");
    if (!storable(record.tail_offset)) report("tail offset not storable");
    if (!storable(record.list_offset)) report("list offset not storable");
    std::uint32_t tail = read_offset(record.tail_offset.data());
    if (tail != 0) {
        std::string problem = tail_problem(p, tail, codes, lengths.sfx);
        if (!problem.empty()) report(problem);
    }
    std::string problem = list_problem(p, read_offset(record.list_offset.data()), lengths.rec);
    if (!problem.empty()) report(problem);
}

}  // namespace

std::vector<std::string> check_dictionary(Program& p) {
    StoreLock lock(p, LockKind::shared);
    Problems problems;
    auto& dos = p.pc.dos();
    Store& store = p.store;
    Lengths lengths{dos.length(store.ndx_handle), dos.length(store.sfx_handle), dos.length(store.rec_handle)};
    if (lengths.ndx < 0 || lengths.sfx < 0 || lengths.rec < 0) return {"the dictionary files are not open"};
    if (lengths.ndx % RECORD_SIZE != 0)
        problems.push_back(".ndx: " + std::to_string(lengths.ndx % RECORD_SIZE) + " bytes after the last whole record");
    if (lengths.sfx == 0 || byte_at(p, store.sfx_handle, 0) != ' ') problems.push_back(".sfx: byte 0 is not a space");
    if (lengths.rec == 0 || byte_at(p, store.rec_handle, 0) != LIST_END) problems.push_back(".rec: byte 0 is not \"*\"");

    std::int32_t count = record_count(p);
    if (count == 0) {
        problems.push_back(".ndx: no end record");
        return problems;
    }
    IndexRecord record{};
    read_index_record(p, count - 1, record);
    if (record != END_RECORD) problems.push_back("record " + std::to_string(count - 1) + ": the last record is not the end record");

    char previous[WORD_SIZE] = {};
    char text[WORD_SIZE];
    for (std::int32_t n = 0; n < count - 1; ++n) {
        read_index_record(p, n, record);
        check_record(p, n, record, lengths, problems);
        read_word(p, n, text);
        if (n > 0 && compare_words(previous, text) > 0)
            problems.push_back("record " + std::to_string(n) + ": \"" + text + "\" sorts before the record above it");
        std::copy(std::begin(text), std::end(text), std::begin(previous));
    }
    return problems;
}

}  // namespace dictionary
