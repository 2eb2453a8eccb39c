// Reading and making the notice block.
#include "disknote/notice_block.h"

#include <stdexcept>

namespace disknote {
namespace {

// Writes value low byte first, matching how word reads it back.
void put_word(std::vector<std::uint8_t>& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::uint16_t NoticeBlock::word(std::uint32_t address) const {
    // Reads past the block give 0, so a block shorter than its header reads as an empty text with
    // no lines.
    if (address + 1 >= block_.size()) return 0;
    return static_cast<std::uint16_t>(block_[address] | (block_[address + 1] << 8));
}

std::uint16_t NoticeBlock::line_table(int i) const {
    return word(table_address() + 2u * static_cast<std::uint32_t>(i));
}

std::uint8_t NoticeBlock::at(std::uint32_t address) const {
    // Any address outside the text, or outside the block, reads as CR.
    if (address < TEXT_ADDRESS || address >= TEXT_ADDRESS + std::uint32_t{text_length()} || address >= block_.size())
        return '\r';
    return block_[address];
}

std::span<const std::uint8_t> NoticeBlock::text() const {
    // A block shorter than its header claims gives an empty span rather than a cut text.
    if (block_.size() < TEXT_ADDRESS + std::size_t{text_length()}) return {};
    return block_.subspan(TEXT_ADDRESS, text_length());
}

std::vector<std::uint8_t> make_notice_block(std::string_view text) {
    std::vector<std::size_t> starts{TEXT_ADDRESS};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(TEXT_ADDRESS + i + 1);
    // An empty text has no lines, only the end entry, so line_count is 1.
    if (text.empty()) starts.clear();
    starts.push_back(TEXT_ADDRESS + text.size());  // the end entry

    std::size_t table = TEXT_ADDRESS + text.size();
    // Every address is stored in 16 bits, so the whole block, table included, must stay within
    // 0xFFFF.
    if (table + 2 * starts.size() > 0xFFFF) throw std::length_error("the notice does not fit one segment");
    std::vector<std::uint8_t> block(table + 2 * starts.size());
    put_word(block, 0, text.size());
    put_word(block, 2, starts.size());
    put_word(block, 4, table);
    std::copy(text.begin(), text.end(), block.begin() + TEXT_ADDRESS);
    for (std::size_t i = 0; i < starts.size(); ++i) put_word(block, table + 2 * i, starts[i]);
    return block;
}

}  // namespace disknote
