// Reading source files whole: plain, or gzip/dictzip compressed (.dz, .gz).
#pragma once

#include <string>
#include <string_view>

namespace dict_import {

std::string read_whole_file(const std::string& path);
// Reads a file and, when it is gzip-compressed, returns its text uncompressed. A
// damaged or truncated stream is an ImportError naming the file and the place.
std::string read_maybe_compressed(const std::string& path);

// Takes the next line off the front of rest, without its LF or CR LF.
std::string_view take_line(std::string_view& rest);

// "path line N" style places for messages.
std::string place(const std::string& path, std::size_t line);

}  // namespace dict_import
