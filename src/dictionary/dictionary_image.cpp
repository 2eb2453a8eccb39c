// Writing and reading dictionary files held in memory.
#include "dictionary/dictionary_image.h"

#include <cstring>

namespace dictionary {

// Byte 0 of each file is written before any word, so no tail or list is ever placed at offset 0,
// which a record's tail field reads as no tail.
ImageWriter::ImageWriter() {
    image_.sfx.assign(1, static_cast<char>(SFX_FIRST_BYTE));
    image_.rec.assign(1, static_cast<char>(REC_FIRST_BYTE));
}

bool ImageWriter::add_word(std::string_view coded, std::span<const std::string> entries) {
    std::uint32_t tail_offset = 0;
    // A word of at most HEAD_LEN codes fits its record whole: its tail offset stays 0 and .sfx
    // gets nothing.
    if (coded.size() > static_cast<std::size_t>(HEAD_LEN)) {
        // Padding comes before the offset is taken: an .sfx of 256 bytes gets one filler, and the
        // tail starts at 257.
        tail_offset = pad_to_storable(image_.sfx, SFX_FILLER);
        if (tail_offset >= OFFSET_LIMIT) return false;
        image_.sfx.append(coded.substr(HEAD_LEN));
        image_.sfx += '\0';
    }
    std::uint32_t list_offset = pad_to_storable(image_.rec, REC_FILLER);
    if (list_offset >= OFFSET_LIMIT) return false;
    // With no entries the list is the end byte alone, still at a fresh storable offset.
    for (const std::string& entry : entries) {
        image_.rec += entry;
        image_.rec += '\0';
    }
    image_.rec += static_cast<char>(LIST_END);
    IndexRecord record = pack_record(coded, tail_offset, list_offset);
    image_.ndx.append(reinterpret_cast<const char*>(&record), RECORD_SIZE);
    // Checked after appending: the word is in the image even when this is false, and the next
    // add_word then stops at pad_to_storable.
    return image_.sfx.size() < OFFSET_LIMIT && image_.rec.size() < OFFSET_LIMIT;
}

DictionaryImage ImageWriter::finish() {
    image_.ndx.append(reinterpret_cast<const char*>(&END_RECORD), RECORD_SIZE);
    return std::move(image_);
}

// A trailing partial record is not counted: 25 bytes hold 2.
std::size_t whole_records(std::string_view ndx) { return ndx.size() / RECORD_SIZE; }

bool record_at(std::string_view ndx, std::size_t n, IndexRecord& record) {
    record = IndexRecord{};
    if (n >= whole_records(ndx)) return false;
    std::memcpy(&record, ndx.data() + n * RECORD_SIZE, RECORD_SIZE);
    return true;
}

std::string read_tail(std::string_view sfx, std::uint32_t offset, TailState* state) {
    std::string codes;
    TailState found = TailState::unended;
    if (offset >= sfx.size()) {
        found = TailState::beyond;
    } else {
        // Up to TAIL_MAX + 1 bytes are looked at, so a zero right after 71 codes still reads as
        // sound; 72 non-zero bytes give unended with 71 codes kept.
        for (std::size_t i = offset; i < sfx.size() && i <= offset + TAIL_MAX; ++i) {
            if (sfx[i] == 0) {
                found = codes.empty() ? TailState::empty : TailState::sound;
                break;
            }
            if (codes.size() < static_cast<std::size_t>(TAIL_MAX)) codes += sfx[i];
        }
    }
    if (state) *state = found;
    return codes;
}

std::string word_codes(std::string_view sfx, const IndexRecord& record) {
    std::string codes = head_codes(record);
    std::uint32_t tail = read_offset(record.tail_offset);
    if (tail != 0) codes += read_tail(sfx, tail);
    return codes;
}

ListRead read_list(std::string_view rec, std::uint32_t offset) {
    ListRead list;
    if (offset >= rec.size()) {
        list.state = ListState::beyond;
        return list;
    }
    std::string entry;
    bool long_entry = false;
    std::size_t entry_start = offset;
    for (std::size_t i = offset; i < rec.size(); ++i) {
        auto byte = static_cast<std::uint8_t>(rec[i]);
        // Measured from the current entry's first byte, before the byte itself is examined, so the
        // 1025th byte of one entry stops the list.
        if (i - entry_start >= static_cast<std::size_t>(ENTRY_SCAN_MAX)) {
            list.state = ListState::too_long;
            return list;
        }
        // Tested before the zero byte, so the end byte ends the list even in the middle of an
        // entry, and the bytes of that unfinished entry are dropped.
        if (byte == LIST_END) {
            list.state = long_entry ? ListState::long_entry : ListState::sound;
            return list;
        }
        if (byte == 0) {
            // The zero that ends a 51st entry stops the read, with the first 50 entries kept.
            if (list.entries.size() == static_cast<std::size_t>(LIST_MAX_ENTRIES)) {
                list.state = ListState::too_long;
                return list;
            }
            list.entries.push_back(std::move(entry));
            entry.clear();
            entry_start = i + 1;
        } else if (entry.size() < static_cast<std::size_t>(WORD_MAX)) {
            entry += static_cast<char>(byte);
        } else if (!long_entry) {
            long_entry = true;
            list.long_entry = static_cast<int>(list.entries.size()) + 1;
        }
    }
    list.state = long_entry ? ListState::long_entry : ListState::unended;
    return list;
}

}  // namespace dictionary
