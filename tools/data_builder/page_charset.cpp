// Strict conversion through the dictionaries' own code-page tables: a character
// passes only when one byte of the set shows exactly that character.
#include "page_charset.h"

#include <cstdio>
#include <stdexcept>

#include "encoding/letter_table.h"
#include "encoding/r_set_map.h"
#include "encoding/utf8.h"

namespace data_builder {
namespace {

// Cyrillic set 1 is looked up in the code page 866 table too, and encode then maps each byte found
// to the stored set. Any value not listed ends at code page 437.
encoding::Charset letters_of(PageCharset charset) {
    switch (charset) {
        case PageCharset::croatian: return encoding::Charset::croatian;
        case PageCharset::cp866:
        case PageCharset::cyrillic_stored: return encoding::Charset::cp866;
        case PageCharset::cp437: break;
    }
    return encoding::Charset::cp437;
}

// Names the failing character by its UTF-8 bytes and its code point. %04X pads to at least four
// hex digits, so 0xE9 reads U+00E9.
std::string missing(std::string_view utf8, char32_t code_point) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(code_point));
    return "\"" + std::string(utf8) + "\" (" + code + ") is not in the character set";
}

}  // namespace

PageEncoder::PageEncoder(PageCharset charset)
    : charset_(charset), letters_(std::make_unique<encoding::LetterTable>(letters_of(charset))) {}

PageEncoder::~PageEncoder() = default;

std::string PageEncoder::encode(std::string_view utf8) const {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // start keeps the character's first byte, so the error can quote the whole multi-byte
        // character that next_code_point has just stepped past.
        std::size_t start = pos;
        char32_t code_point = 0;
        if (!encoding::next_code_point(utf8, pos, code_point)) throw std::runtime_error("malformed UTF-8");
        auto code = letters_->code_of(code_point);
        if (!code) throw std::runtime_error(missing(utf8.substr(start, pos - start), code_point));
        out += static_cast<char>(charset_ == PageCharset::cyrillic_stored ? encoding::r_set_to_stored(*code) : *code);
    }
    return out;
}

}  // namespace data_builder
