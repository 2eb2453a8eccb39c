// Reading a PC Screen Font, version 1: a four-byte header (36h 04h, mode, height),
// then 256 or 512 glyphs of `height` bytes each; a Unicode table may follow.
#include "rig/console_font.h"

#include <zlib.h>

#include <stdexcept>

namespace script_rig {
namespace {

constexpr std::uint8_t PSF1_MAGIC_0 = 0x36;
constexpr std::uint8_t PSF1_MAGIC_1 = 0x04;
constexpr std::size_t PSF1_HEADER_BYTES = 4;
constexpr std::size_t GLYPHS_USED = 256;

// The whole file, unpacked when it is gzip-packed.
std::vector<std::uint8_t> read_unpacked(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot read the console font " + path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    int got = 0;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    gzclose(file);
    if (got < 0) throw std::runtime_error("cannot unpack the console font " + path);
    return bytes;
}

}  // namespace

ConsoleFont::ConsoleFont(const std::string& path) {
    std::vector<std::uint8_t> bytes = read_unpacked(path);
    if (bytes.size() < PSF1_HEADER_BYTES || bytes[0] != PSF1_MAGIC_0 || bytes[1] != PSF1_MAGIC_1)
        throw std::runtime_error(path + " is no PC Screen Font of version 1");
    height_ = bytes[3];
    std::size_t glyph_bytes = GLYPHS_USED * static_cast<std::size_t>(height_);
    if (height_ == 0 || bytes.size() < PSF1_HEADER_BYTES + glyph_bytes)
        throw std::runtime_error(path + " holds fewer than 256 glyphs");
    auto first = bytes.begin() + PSF1_HEADER_BYTES;
    bitmaps_.assign(first, first + static_cast<std::ptrdiff_t>(glyph_bytes));
}

std::span<const std::uint8_t> ConsoleFont::glyph(std::uint8_t code) const {
    return std::span(bitmaps_).subspan(std::size_t{code} * static_cast<std::size_t>(height_),
                                       static_cast<std::size_t>(height_));
}

}  // namespace script_rig
