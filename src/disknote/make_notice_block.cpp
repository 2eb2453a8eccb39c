// disknote-notice-block SOURCE OUTPUT: turns the readable notice (UTF-8, any line
// ends) into the notice block, code page 437 with CR LF, as a C++ source that
// defines delivered_notice_block().
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "disknote/notice_block.h"
#include "encoding/utf8.h"
#include "pc/code_page_437.h"

namespace {

// Each code point becomes one code page 437 byte. CR is dropped and LF becomes CR LF, so "a\r\nb"
// and "a\nb" both give "a\r\nb". line counts LFs from 1 for the error message.
std::string to_notice_text(const std::string& utf8) {
    std::string out;
    std::size_t line = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        // next_code_point advances i. A malformed sequence aborts the whole conversion, and main
        // reports it with the source's name.
        if (!encoding::next_code_point(utf8, i, cp)) throw std::runtime_error("malformed UTF-8");
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            out += "\r\n";
            ++line;
            continue;
        }
        auto code = pc::unicode_to_cp437(cp);
        // A character with no code page 437 byte stops the conversion and names its line.
        if (!code) throw std::runtime_error("line " + std::to_string(line) + ": a character code page 437 lacks");
        out += static_cast<char>(*code);
    }
    return out;
}

// Writes the block as a C++ array of decimal bytes, sixteen to a line, each followed by a comma,
// plus the function that returns a span over it.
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

// Exits with 2 on a wrong argument count, 1 on any thrown failure, and 0 otherwise.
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
        // A failure in to_notice_text is thrown before the output file is opened.
        std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << as_source(disknote::make_notice_block(text));
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
