// Reading source files whole: plain, or gzip/dictzip compressed (.dz, .gz). Every
// read is bounded, so no source (a device that never ends, an archive that expands
// without end, a line without an end) can make the import allocate without bound.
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

// The longest line a source of lines may hold. A line is one entry, and everything an
// entry keeps lands in one translation list, which the 24-bit offsets of the .rec
// file reach only within its first 16 MiB: no dictionary can hold a longer line.
constexpr std::size_t SOURCE_LINE_MAX = std::size_t{1} << 24;

// Reads a file whole. A file of more than size_max bytes is an ImportError.
std::string read_whole_file(const std::string& path, std::size_t size_max = EXPANDED_MAX);
// Reads a file of lines whole. A line of more than line_max bytes (without its line
// end) is an ImportError naming the line, raised as soon as the line is that long.
std::string read_text_lines(const std::string& path, std::size_t line_max = SOURCE_LINE_MAX,
                            std::size_t size_max = EXPANDED_MAX);
// Reads a file and, when it is gzip-compressed, returns its text uncompressed. A
// damaged or truncated stream, or one that expands past expanded_max bytes, is an
// ImportError naming the file and the place.
std::string read_maybe_compressed(const std::string& path, std::size_t expanded_max = EXPANDED_MAX);

// Takes the next line off the front of rest, without its LF, CR LF or lone CR
// (text saved with the old Macintosh line ends).
std::string_view take_line(std::string_view& rest);

// A size for messages: "16 MiB", or "1000 bytes" when not whole mebibytes.
std::string size_text(std::size_t bytes);

// "path line N" style places for messages.
std::string place(const std::string& path, std::size_t line);

}  // namespace dict_import
