// Finding the text that scrolls away within one piece of a program's output.
#include "host/scrolled_text.h"

#include <string>

namespace host {
namespace {

// A byte that ends plain text: a control character other than CR and LF, DEL, and
// the lead byte of a C1 control written in UTF-8 (C2 80 to C2 9F).
bool ends_plain_text(std::string_view bytes, std::size_t at) {
    auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '\r' || byte == '\n') return false;
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && at + 1 < bytes.size()) {
        auto next = static_cast<unsigned char>(bytes[at + 1]);
        return next >= 0x80 && next <= 0x9F;
    }
    return false;
}

}  // namespace

std::optional<PassedOver> scrolled_away(std::string_view bytes, std::size_t run_start, int rows) {
    if (rows <= 0 || run_start >= bytes.size() || bytes.size() - run_start < LEAST_PASSED_OVER) return std::nullopt;
    std::size_t plain_from = bytes.size();
    while (plain_from > run_start && !ends_plain_text(bytes, plain_from - 1)) --plain_from;
    // The line feed with `rows` more after it.
    int line_feeds = 0;
    for (std::size_t at = bytes.size(); at > plain_from; --at) {
        if (bytes[at - 1] != '\n') continue;
        if (line_feeds++ < rows) continue;
        bool after_return = at - 1 > plain_from && bytes[at - 2] == '\r';
        if (!after_return || at - plain_from < LEAST_PASSED_OVER) return std::nullopt;
        return PassedOver{plain_from, at};
    }
    return std::nullopt;
}

std::string cursor_to_bottom(int rows) { return "\r" + std::string(static_cast<std::size_t>(rows), '\n'); }

}  // namespace host
