// The fixed layouts of the delivered settings, message, help, grammar and character
// files, built from their readable sources. Errors are reported as std::runtime_error
// with the source line.
#pragma once

#include <string>
#include <string_view>

#include "page_charset.h"

namespace data_builder {

// The settings file. The source is copied line by line with CR LF line ends, except:
//   "## ..."          a line of the source only, not copied;
//   {{OFFSET:TEXT}}   TEXT placed exactly at byte OFFSET of the result;
//   {{fill:C}}        where the character C is repeated as often as the next field
//                     needs to land on its offset.
std::string build_settings(std::string_view source);

// The hot-key file: source lines "MASK SCAN LABEL", one for each of the four hot keys
// in file order; "##" lines and empty lines are comments. Four 39-byte records.
std::string build_hot_keys(std::string_view source);

// The message file: source lines "NUMBER|TEXT" (TEXT in UTF-8, at most 79 characters
// of code page 437); "#" lines and empty lines are comments. One 82-byte record per
// number from 1 to the highest given (at least 101); numbers not given are blank.
std::string build_messages(std::string_view source);

// A help or grammar file from its source (see page_source.h): pages of 12 lines of
// 78 characters with CR LF, 960 bytes each. A reference is written {WORD->name}:
// WORD, two or more capitals, goes into the file followed by the page code of the
// page called name; a blank after the reference becomes that page code, so the text
// reads on as written. Every page is read back as the viewer reads it, and any
// difference from what the source meant (a run of capitals that would be taken for
// a reference, for one) fails the build.
std::string build_pages(std::string_view source, PageCharset charset);

// The Russian dictionary's two character sets.
enum class CyrillicSet {
    stored,         // set 1, the program's own (".cch"): the set the dictionary files hold
    code_page_866,  // set 2 (".rch")
};

// A character file of the 80 Cyrillic glyphs of a set, drawn from the code page 866
// console font of 8x16 (PSF, plain or gzip-compressed).
std::string build_character_file(std::string_view font_file, CyrillicSet set);

}  // namespace data_builder
