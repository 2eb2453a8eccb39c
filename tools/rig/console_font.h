// An 8-dot-wide console font in the PC Screen Font format (version 1, gzip-packed or
// plain): the stand-in for the ROM font until the emulated PC draws its own glyphs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace script_rig {

class ConsoleFont {
public:
    // Reads the font; throws std::runtime_error when the file is missing or no such font.
    explicit ConsoleFont(const std::string& path);

    int height() const { return height_; }
    // The glyph at this place of the font: height() rows, one byte a row, bit 7 leftmost.
    std::span<const std::uint8_t> glyph(std::uint8_t code) const;

private:
    int height_ = 0;
    std::vector<std::uint8_t> bitmaps_;
};

}  // namespace script_rig
