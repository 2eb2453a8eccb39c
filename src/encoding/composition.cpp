// Composition through utf8proc, Unicode's own tables.
#include "encoding/composition.h"

#include <array>

#include <utf8proc.h>

namespace encoding {

std::u32string composed(std::u32string_view chars) {
    std::array<utf8proc_int32_t, 16> buffer{};
    // A single character has nothing to compose with. Input longer than the 16-element buffer is
    // returned unchanged.
    if (chars.size() == 1 || chars.size() > buffer.size()) return std::u32string(chars);
    for (std::size_t i = 0; i < chars.size(); ++i) buffer[i] = static_cast<utf8proc_int32_t>(chars[i]);
    // Normalises in place within the buffer and returns the new length. A negative result is an
    // error, and the input is then kept as it was.
    auto length = utf8proc_normalize_utf32(buffer.data(), static_cast<utf8proc_ssize_t>(chars.size()),
                                           static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (length <= 0) return std::u32string(chars);
    return std::u32string(buffer.begin(), buffer.begin() + length);
}

}  // namespace encoding
