// Source lines and code page 437 conversion.
#include "text_lines.h"

#include <stdexcept>

#include "pc/code_page_437.h"

namespace data_builder {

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
    for (std::size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size())
            throw std::runtime_error("malformed UTF-8");
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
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
