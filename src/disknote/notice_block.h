// The notice block: the notice text with its line table, as the build joins it to
// the program. Layout, 16-bit little-endian numbers:
//   text_length, line_count, table address, the text, line_table (line_count words).
// Addresses count from the start of the block: the text starts at TEXT_ADDRESS.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace disknote {

constexpr std::uint16_t TEXT_ADDRESS = 6;

class NoticeBlock {
public:
    explicit NoticeBlock(std::span<const std::uint8_t> block) : block_(block) {}

    std::uint16_t text_length() const { return word(0); }
    std::uint16_t line_count() const { return word(2); }  // lines of the text + 1
    std::uint16_t table_address() const { return word(4); }
    // Entry i of line_table: where line i starts; the last entry is the end of the text.
    std::uint16_t line_table(int i) const;
    // The byte at an address of the text; a CR past the text's end, so a last line
    // without its CR LF still ends there.
    std::uint8_t at(std::uint32_t address) const;
    std::span<const std::uint8_t> text() const;

private:
    std::uint16_t word(std::uint32_t address) const;
    std::span<const std::uint8_t> block_;
};

// The block of a text whose lines end with CR LF.
std::vector<std::uint8_t> make_notice_block(std::string_view text);

// The notice delivered with the program.
std::span<const std::uint8_t> delivered_notice_block();

}  // namespace disknote
