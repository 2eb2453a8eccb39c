// The keys disknote reads from a terminal, from the bytes the terminal sends:
// cursor and paging keys in their xterm forms, Esc, Enter, Backspace, Tab, control
// characters and printable ASCII. Other sequences are read and dropped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace disknote {

struct DecodedKey {
    std::size_t length = 0;  // bytes used
    std::string key_name;    // as pc::parse_key_name reads it; empty when dropped
};

// The key at the start of bytes; nothing while bytes could be the start of a longer
// sequence and more may come (a lone ESC is Esc only when no more came).
std::optional<DecodedKey> decode_key(std::string_view bytes, bool more_may_come);

}  // namespace disknote
