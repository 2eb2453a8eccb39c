// Reading source files whole: plain, or gzip/dictzip compressed (.dz, .gz).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dict_import {

// The most text a compressed source may expand to. A dictionary's tails and lists
// each reach 16 MiB (24-bit offsets); a source's text carries markup, examples and
// pronunciations besides (the largest FreeDict source is 100 MB of text), so the cap
// leaves room for that, yet stops an archive that expands without end long before
// memory runs out.
constexpr std::size_t EXPANDED_MAX = std::size_t{16} << 24;

std::string read_whole_file(const std::string& path);
// Reads a file and, when it is gzip-compressed, returns its text uncompressed. A
// damaged or truncated stream, or one that expands past expanded_max bytes, is an
// ImportError naming the file and the place.
std::string read_maybe_compressed(const std::string& path, std::size_t expanded_max = EXPANDED_MAX);

// Takes the next line off the front of rest, without its LF, CR LF or lone CR
// (text saved with the old Macintosh line ends).
std::string_view take_line(std::string_view& rest);

// "path line N" style places for messages.
std::string place(const std::string& path, std::size_t line);

}  // namespace dict_import
