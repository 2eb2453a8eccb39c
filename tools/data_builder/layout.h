// The fixed layouts of the delivered settings, message and character files, built
// from their readable sources. Errors are reported as std::runtime_error with the source line.
#pragma once

#include <string>
#include <string_view>

namespace data_builder {

// The settings file. The source is copied line by line with CR LF line ends, except:
//   "## ..."          a line of the source only, not copied;
//   {{OFFSET:TEXT}}   TEXT placed exactly at byte OFFSET of the result;
//   {{fill:C}}        where the character C is repeated as often as the next field
//                     needs to land on its offset.
std::string build_settings(std::string_view source);

// The message file: source lines "NUMBER|TEXT" (TEXT in UTF-8, at most 79 characters
// of code page 437); "#" lines and empty lines are comments. One 82-byte record per
// number from 1 to the highest given (at least 101); numbers not given are blank.
std::string build_messages(std::string_view source);

// The Russian dictionary's two character sets.
enum class CyrillicSet {
    stored,         // set 1, the program's own (".cch"): the set the dictionary files hold
    code_page_866,  // set 2 (".rch")
};

// A character file of the 80 Cyrillic glyphs of a set, drawn from the code page 866
// console font of 8x16 (PSF, plain or gzip-compressed).
std::string build_character_file(std::string_view font_file, CyrillicSet set);

}  // namespace data_builder
