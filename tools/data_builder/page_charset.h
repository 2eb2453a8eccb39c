// UTF-8 text as the bytes a dictionary's display shows, with no stand-ins: a
// character the set lacks is an error, not a transliteration.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace encoding {
class LetterTable;
}

namespace data_builder {

enum class PageCharset {
    cp437,            // the program's help and every Latin-letter dictionary
    croatian,         // croeng: the 7-bit Croatian variant, code page 437 above 7Fh
    cp866,            // ruseng with Cyrillic set 2
    cyrillic_stored,  // ruseng with Cyrillic set 1, the program's own (stored) set
};

class PageEncoder {
public:
    explicit PageEncoder(PageCharset charset);
    ~PageEncoder();
    PageEncoder(const PageEncoder&) = delete;
    PageEncoder& operator=(const PageEncoder&) = delete;

    // Throws std::runtime_error naming the first character the set lacks, or for
    // malformed UTF-8.
    std::string encode(std::string_view utf8) const;

private:
    PageCharset charset_;
    std::unique_ptr<encoding::LetterTable> letters_;
};

}  // namespace data_builder
