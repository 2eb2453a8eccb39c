// dravimol-data-builder: turns the readable sources of the delivered data files into
// their fixed layouts.
//   dravimol-data-builder settings SOURCE OUTPUT
//   dravimol-data-builder messages SOURCE OUTPUT
//   dravimol-data-builder hot-keys SOURCE OUTPUT
//   dravimol-data-builder pages-cp437|pages-croatian|pages-cp866|pages-cyrillic-stored SOURCE OUTPUT
//   dravimol-data-builder cyrillic-set-1|cyrillic-set-2 CP866_8X16_FONT OUTPUT
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "layout.h"

namespace {

// Reads in binary so CR LF line ends reach split_lines as they are. For the cyrillic kinds the
// bytes are a font file, not text.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream state is checked after the write, so a failed open and a failed write give the same
// error. It is only called after a builder has returned, so a failed build leaves the output file
// as it was.
void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The character set of a help or grammar file by the builder's kind.
std::optional<data_builder::PageCharset> page_charset(const std::string& kind) {
    using data_builder::PageCharset;
    if (kind == "pages-cp437") return PageCharset::cp437;
    if (kind == "pages-croatian") return PageCharset::croatian;
    if (kind == "pages-cp866") return PageCharset::cp866;
    if (kind == "pages-cyrillic-stored") return PageCharset::cyrillic_stored;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes are 2 for wrong usage or an unknown kind, 1 for any build or file error, and 0
    // once the output is written.
    if (argc != 4) {
        std::cerr << "usage: dravimol-data-builder "
                     "settings|messages|hot-keys|pages-CHARSET|cyrillic-set-1|cyrillic-set-2 SOURCE OUTPUT\n";
        return 2;
    }
    std::string kind = argv[1];
    try {
        // The source is read before the kind is matched, so an unknown kind with an unreadable
        // source reports the read error with exit code 1.
        std::string source = read_file(argv[2]);
        if (kind == "settings") {
            write_file(argv[3], data_builder::build_settings(source));
        } else if (kind == "hot-keys") {
            write_file(argv[3], data_builder::build_hot_keys(source));
        } else if (kind == "messages") {
            write_file(argv[3], data_builder::build_messages(source));
        } else if (auto charset = page_charset(kind)) {
            write_file(argv[3], data_builder::build_pages(source, *charset));
        } else if (kind == "cyrillic-set-1") {
            write_file(argv[3], data_builder::build_character_file(source, data_builder::CyrillicSet::stored));
        } else if (kind == "cyrillic-set-2") {
            write_file(argv[3], data_builder::build_character_file(source, data_builder::CyrillicSet::code_page_866));
        } else {
            std::cerr << "unknown kind: " << kind << "\n";
            return 2;
        }
    } catch (const std::exception& e) {
        // Errors raised through fail already read "line N: ...", so the message becomes "SOURCE:
        // line N: ...".
        std::cerr << argv[2] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
