// Strict conversion through the dictionaries' own code-page tables: a character
// passes only when one byte of the set shows exactly that character.
#include "page_charset.h"

#include <cstdio>
#include <stdexcept>

#include "dictionary/r_set_map.h"
#include "import/code_page.h"
#include "import/utf8.h"

namespace data_builder {
namespace {

dict_import::Charset import_charset(PageCharset charset) {
    switch (charset) {
        case PageCharset::croatian: return dict_import::Charset::croatian;
        case PageCharset::cp866:
        case PageCharset::cyrillic_stored: return dict_import::Charset::cp866;
        case PageCharset::cp437: break;
    }
    return dict_import::Charset::cp437;
}

std::string missing(std::string_view utf8, char32_t code_point) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(code_point));
    return "\"" + std::string(utf8) + "\" (" + code + ") is not in the character set";
}

}  // namespace

PageEncoder::PageEncoder(PageCharset charset)
    : charset_(charset), converter_(std::make_unique<dict_import::TextConverter>(import_charset(charset))) {}

PageEncoder::~PageEncoder() = default;

std::string PageEncoder::encode(std::string_view utf8) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t start = pos;
        char32_t code_point = 0;
        if (!dict_import::next_code_point(utf8, pos, code_point)) throw std::runtime_error("malformed UTF-8");
        std::string_view one = utf8.substr(start, pos - start);
        std::string byte;
        converter_->convert(one, byte);
        if (byte.size() != 1 || converter_->to_unicode(static_cast<std::uint8_t>(byte[0])) != code_point)
            throw std::runtime_error(missing(one, code_point));
        auto b = static_cast<std::uint8_t>(byte[0]);
        if (charset_ == PageCharset::cyrillic_stored) b = dictionary::r_set_to_stored(b);
        out += static_cast<char>(b);
    }
    return out;
}

}  // namespace data_builder
