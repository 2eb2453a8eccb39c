// Splitting a source into lines, and UTF-8 text into code page 437 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data_builder {

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> split_lines(std::string_view text);

// UTF-8 text as code page 437 bytes; throws std::runtime_error for a character the
// code page lacks or for a malformed sequence.
std::string to_code_page_437(std::string_view utf8);

// "line N: what" as an exception.
[[noreturn]] void fail(std::size_t line_number, const std::string& what);

}  // namespace data_builder
