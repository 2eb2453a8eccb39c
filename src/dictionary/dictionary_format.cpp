// Offsets, padding and record packing of the dictionary files.
#include "dictionary/dictionary_format.h"

#include <algorithm>

namespace dictionary {

// Little-endian 24 bits: bytes {0x10, 0x02, 0x01} give 16 + 512 + 65536 = 66064.
std::uint32_t read_offset(const std::uint8_t* bytes) { return bytes[0] + 256u * bytes[1] + 65536u * bytes[2]; }

// Takes the low byte each round, and a zero byte while higher bits remain refuses the value, so
// zeros may stand only above the highest non-zero byte. 257 gives {1, 1, 0}, 256 is refused at its
// first byte, and 0 gives three zeros and is storable. A refusal can leave out partly written.
int make_offset(std::uint32_t value, std::uint8_t* out) {
    for (int i = 0; i < OFFSET_LEN; ++i) {
        std::uint8_t byte = static_cast<std::uint8_t>(value % 256);
        if (value > 0 && byte == 0) return 1;
        out[i] = byte;
        value /= 256;
    }
    return value > 0 ? 1 : 0;
}

bool storable(std::uint32_t value) {
    std::uint8_t bytes[OFFSET_LEN];
    return make_offset(value, bytes) == 0;
}

bool storable(const Offset& offset) { return storable(read_offset(offset)); }

// Makes no storability test: 256 yields {0, 1, 0}, which make_offset refuses.
Offset offset_bytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16)};
}

SubstTable parse_subst_table(std::string_view sbs) {
    constexpr int SBS_LINES = 255;
    constexpr char CTRL_Z = 0x1A;
    // Value-initialised, so entry 0 (lines count from 1) and every unfilled slot stay zero, and
    // each kept entry of at most 4 characters ends in a zero.
    SubstTable table{};
    int line = 1;
    std::size_t column = 0;
    for (std::size_t i = 0; i < sbs.size() && line <= SBS_LINES && sbs[i] != CTRL_Z; ++i) {
        if (sbs[i] == '\n') {
            ++line;
            column = 0;
        } else if (sbs[i] != '\r' && column < SUBST_SLOT - 1) {
            table[static_cast<std::size_t>(line)][column++] = sbs[i];
        }
    }
    table[SPACE_CODE] = {' ', 0};
    return table;
}

std::uint32_t pad_to_storable(std::string& file, std::uint8_t filler) {
    if (file.size() >= OFFSET_LIMIT) return static_cast<std::uint32_t>(std::min<std::size_t>(file.size(), UINT32_MAX));
    while (!storable(static_cast<std::uint32_t>(file.size()))) file += static_cast<char>(filler);
    return static_cast<std::uint32_t>(file.size());
}

IndexRecord pack_record(std::string_view coded, std::uint32_t tail_offset, std::uint32_t list_offset) {
    IndexRecord record{};
    std::copy_n(coded.begin(), std::min<std::size_t>(coded.size(), HEAD_LEN), record.head.begin());
    record.tail_offset = offset_bytes(tail_offset);
    record.list_offset = offset_bytes(list_offset);
    return record;
}

std::string head_codes(const IndexRecord& record, bool* gap) {
    std::string codes;
    bool ended = false;
    if (gap) *gap = false;
    for (std::uint8_t code : record.head) {
        if (code == 0) ended = true;
        else if (!ended) codes += static_cast<char>(code);
        else if (gap) *gap = true;
    }
    return codes;
}

}  // namespace dictionary
