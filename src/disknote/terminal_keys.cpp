// Terminal bytes to key names, by a table of the escape sequences.
#include "disknote/terminal_keys.h"

#include <algorithm>
#include <array>

namespace disknote {
namespace {

// Pairs the exact bytes a terminal sends with the key name passed on to pc::parse_key_name.
struct Sequence {
    std::string_view bytes;
    std::string_view key_name;
};

// sequence            key
constexpr std::array<Sequence, 22> SEQUENCES = {{
    {"\x1b[A", "Up"},    {"\x1bOA", "Up"},    {"\x1b[B", "Down"},  {"\x1bOB", "Down"}, {"\x1b[C", "Right"},
    {"\x1bOC", "Right"}, {"\x1b[D", "Left"},  {"\x1bOD", "Left"},  {"\x1b[H", "Home"}, {"\x1bOH", "Home"},
    {"\x1b[1~", "Home"}, {"\x1b[7~", "Home"}, {"\x1b[F", "End"},   {"\x1bOF", "End"},  {"\x1b[4~", "End"},
    {"\x1b[8~", "End"},  {"\x1b[5~", "PgUp"}, {"\x1b[6~", "PgDn"}, {"\x1b[2~", "Ins"}, {"\x1b[3~", "Del"},
    {"\x1bOP", "F1"},    {"\x1b[11~", "F1"},
}};

constexpr char ESC = '\x1b';

// The length of the escape sequence at the start of bytes (CSI, SS3, or ESC and one
// character); 0 when it is not complete yet.
std::size_t sequence_length(std::string_view bytes) {
    // A lone ESC cannot yet be told from the start of a sequence.
    if (bytes.size() < 2) return 0;
    // SS3 sequences are always ESC, "O" and one final character.
    if (bytes[1] == 'O') return bytes.size() >= 3 ? 3 : 0;
    // ESC followed by any other character is taken as a two-byte sequence. It matches no table
    // entry and is dropped.
    if (bytes[1] != '[') return 2;
    // A CSI sequence ends at its first final byte (40h to 7Eh), so "\x1b[11~" ends at "~" with
    // length 5.
    for (std::size_t i = 2; i < bytes.size(); ++i)
        if (bytes[i] >= 0x40 && bytes[i] <= 0x7E) return i + 1;
    return 0;
}

DecodedKey escape_sequence(std::string_view bytes, std::size_t length) {
    for (const Sequence& s : SEQUENCES)
        if (bytes.substr(0, length) == s.bytes) return {length, std::string(s.key_name)};
    // A complete sequence not in the table is consumed whole, with an empty name.
    return {length, {}};
}

// UTF-8 text beyond ASCII: its bytes are dropped together.
std::size_t utf8_length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

DecodedKey single_byte(unsigned char byte) {
    switch (byte) {
        // These cases come before the control range, so CR is Enter rather than Ctrl+m, 08h is
        // Backspace and Tab is not Ctrl+i.
        case '\r':
        case '\n': return {1, "Enter"};
        case 0x7F:
        case 0x08: return {1, "Backspace"};
        case '\t': return {1, "Tab"};
        default: break;
    }
    // The control range maps to letters: 03h gives "Ctrl+c" and 1Ah gives "Ctrl+z".
    if (byte >= 0x01 && byte <= 0x1A) return {1, "Ctrl+" + std::string(1, static_cast<char>('a' + byte - 1))};
    if (byte >= 0x20 && byte < 0x7F) return {1, std::string(1, static_cast<char>(byte))};
    // NUL, 1Ch to 1Fh and stray bytes are consumed and dropped.
    return {1, {}};
}

}  // namespace

std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come) {
    if (bytes.empty()) return std::nullopt;
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead == ESC) {
        // Only the first ESC becomes Esc; the second one is decoded on the next call.
        if (bytes.size() >= 2 && bytes[1] == ESC) return DecodedKey{1, "Esc"};
        std::size_t length = sequence_length(bytes);
        if (length == 0) {
            if (more_may_come) return std::nullopt;
            // Once no more input is coming, a lone ESC is Esc, and an unfinished sequence is
            // dropped as a whole.
            return bytes.size() == 1 ? DecodedKey{1, "Esc"} : DecodedKey{bytes.size(), {}};
        }
        return escape_sequence(bytes, length);
    }
    if (lead >= 0x80) {
        std::size_t length = utf8_length(lead);
        // A truncated UTF-8 character waits for its remaining bytes. At the end of input, whatever
        // bytes there are get dropped.
        if (bytes.size() < length && more_may_come) return std::nullopt;
        return DecodedKey{std::min(length, bytes.size()), {}};
    }
    return single_byte(lead);
}

}  // namespace disknote
