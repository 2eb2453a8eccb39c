// disknote-notice-block SOURCE OUTPUT: turns the readable notice (UTF-8, any line
// ends) into the notice block, code page 437 with CR LF, as a C++ source that
// defines delivered_notice_block().
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "disknote/notice_block.h"
#include "pc/code_page_437.h"

namespace {

// The code point starting at text[i]; i moves past it.
char32_t next_code_point(const std::string& text, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text.at(k)); };
    unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) throw std::runtime_error("malformed UTF-8");
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) throw std::runtime_error("malformed UTF-8");
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::string to_notice_text(const std::string& utf8) {
    std::string out;
    std::size_t line = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = next_code_point(utf8, i);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            out += "\r\n";
            ++line;
            continue;
        }
        auto code = pc::unicode_to_cp437(cp);
        if (!code) throw std::runtime_error("line " + std::to_string(line) + ": a character code page 437 lacks");
        out += static_cast<char>(*code);
    }
    return out;
}

std::string as_source(const std::vector<std::uint8_t>& block) {
    std::ostringstream s;
    s << "// Made by disknote-notice-block from data/notice.txt.\n"
      << "#include \"disknote/notice_block.h\"\n\nnamespace disknote {\nnamespace {\n"
      << "const std::uint8_t NOTICE_BLOCK[] = {";
    for (std::size_t i = 0; i < block.size(); ++i) s << (i % 16 == 0 ? "\n    " : " ") << int{block[i]} << ',';
    s << "\n};\n}  // namespace\n\n"
      << "std::span<const std::uint8_t> delivered_notice_block() { return NOTICE_BLOCK; }\n\n}  // namespace "
         "disknote\n";
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: disknote-notice-block SOURCE OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error("cannot read it");
        std::ostringstream source;
        source << in.rdbuf();
        std::string text = to_notice_text(source.str());
        std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << as_source(disknote::make_notice_block(text));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
