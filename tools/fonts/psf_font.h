// Linux console fonts (PC Screen Font, versions 1 and 2, plain or gzip-compressed):
// the glyph bitmaps and the Unicode characters each glyph stands for. Used at build
// time to turn Debian's console fonts into the emulated PC's ROM fonts and into the
// delivered Cyrillic character files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fonts {

// A font file that cannot be read or is not a well-formed console font.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PsfFont {
    int width = 0;                                  // pixels per row
    int height = 0;                                 // rows per glyph
    std::vector<std::uint8_t> bitmaps;              // glyph after glyph, rows top first
    std::vector<std::vector<char32_t>> characters;  // per glyph; empty lists without a table

    int bytes_per_row() const { return (width + 7) / 8; }
    std::size_t glyph_size() const {
        return static_cast<std::size_t>(height) * static_cast<std::size_t>(bytes_per_row());
    }
    std::size_t glyph_count() const { return glyph_size() == 0 ? 0 : bitmaps.size() / glyph_size(); }
    std::span<const std::uint8_t> glyph(std::size_t index) const {
        return std::span<const std::uint8_t>(bitmaps).subspan(index * glyph_size(), glyph_size());
    }
    bool has_unicode_table() const { return !characters.empty(); }
};

// The bytes of a gzip stream inflated, or the bytes themselves when they are not gzip.
std::vector<std::uint8_t> inflate_if_gzip(std::span<const std::uint8_t> bytes);

// A PSF1 or PSF2 font from its bytes (already inflated).
PsfFont parse_psf(std::span<const std::uint8_t> bytes);

// A font file from disk, gzip-compressed or not.
PsfFont read_psf_file(const std::string& path);

}  // namespace fonts
