// The code page tables of the dictionaries' character sets.
#include "encoding/letter_table.h"

#include "encoding/national_letters.h"
#include "encoding/r_set_map.h"
#include "encoding/transliteration.h"
#include "encoding/utf8.h"
#include "pc/code_page_437.h"

namespace encoding {
namespace {

// Code page 866 above 7Fh, where it differs from code page 437 (B0h to DFh are equal)
char32_t cp866_upper(int byte) {
    if (byte >= 0x80 && byte <= 0xAF) return 0x0410 + static_cast<char32_t>(byte - 0x80);
    if (byte >= 0xE0 && byte <= 0xEF) return 0x0440 + static_cast<char32_t>(byte - 0xE0);
    // F0h to FFh
    constexpr char32_t tail[16] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                   0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    if (byte >= 0xF0) return tail[byte - 0xF0];
    return pc::CODE_PAGE_437[static_cast<std::size_t>(byte)];
}

// Whether a code page 866 byte comes back from the stored set as itself.
bool reads_back(std::uint8_t byte) { return stored_to_r_set(r_set_to_stored(byte)) == byte; }

}  // namespace

LetterTable::LetterTable(Charset charset) {
    to_code_.fill(-1);
    // Codes 20h to FEh only: control codes would break the .sbs file, and FFh
    // (no-break space) is kept out of the text for the table's unused slot.
    for (int code = 0x20; code < 0xFF; ++code) {
        auto byte = static_cast<std::uint8_t>(code);
        char32_t shown = pc::CODE_PAGE_437[byte];
        if (charset == Charset::cp866 && code >= 0x80) {
            if (!reads_back(byte)) continue;
            shown = cp866_upper(code);
        }
        if (charset == Charset::croatian) shown = national_letter(byte).value_or(shown);
        from_code_[byte] = shown;
        if (shown < 0x10000) to_code_[shown] = static_cast<std::int16_t>(code);
    }
}

std::optional<std::uint8_t> LetterTable::code_of(char32_t ch) const {
    if (ch >= 0x10000 || to_code_[ch] < 0) return std::nullopt;
    return static_cast<std::uint8_t>(to_code_[ch]);
}

std::size_t LetterTable::convert(std::string_view utf8, std::string& out, Spelling spelling) {
    const CodeOf code_of = [this](char32_t ch) { return this->code_of(ch); };
    auto append = spelling == Spelling::text ? append_codes : append_cell_code;
    std::size_t pos = 0;
    char32_t ch = 0;
    while (pos < utf8.size()) {
        auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte >= 0x20 && byte < 0x7F && to_code_[byte] == byte) {  // the common case: ASCII as it is
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        if (!next_code_point(utf8, pos, ch)) return pos;
        if (!append(ch, code_of, out)) ++unknown_;
    }
    return std::string_view::npos;
}

std::uint8_t LetterTable::cell_code(char32_t ch) const {
    return encoding::cell_code(ch, [this](char32_t c) { return code_of(c); });
}

}  // namespace encoding
