// Source lines and code page 437 conversion.
#include "text_lines.h"

#include <stdexcept>

#include "encoding/utf8.h"
#include "pc/code_page_437.h"

namespace data_builder {

// An empty text gives no lines, and a final line end adds no empty line. "a\r\nb\n" gives "a" and
// "b", while "a\n\nb" gives "a", "" and "b". The views point into text.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string to_code_page_437(std::string_view utf8) {
    std::string out;
    char32_t code = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        if (!encoding::next_code_point(utf8, i, code)) throw std::runtime_error("malformed UTF-8");
        // ASCII passes as it is, control characters included. Only code points from 80h up go
        // through the table.
        if (code < 0x80) {
            out += static_cast<char>(code);
            continue;
        }
        auto byte = pc::unicode_to_cp437(code);
        if (!byte) throw std::runtime_error("a character outside code page 437");
        out += static_cast<char>(*byte);
    }
    return out;
}

void fail(std::size_t line_number, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(line_number) + ": " + what);
}

}  // namespace data_builder
