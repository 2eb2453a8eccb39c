// Composition through utf8proc, Unicode's own tables.
#include "encoding/composition.h"

#include <array>

#include <utf8proc.h>

namespace encoding {

char32_t composed(std::u32string_view chars) {
    if (chars.size() == 1) return chars[0];
    std::array<utf8proc_int32_t, 16> buffer{};
    if (chars.size() > buffer.size()) return chars[0];
    for (std::size_t i = 0; i < chars.size(); ++i) buffer[i] = static_cast<utf8proc_int32_t>(chars[i]);
    auto length = utf8proc_normalize_utf32(buffer.data(), static_cast<utf8proc_ssize_t>(chars.size()),
                                           static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    return length > 0 ? static_cast<char32_t>(buffer[0]) : chars[0];
}

}  // namespace encoding
