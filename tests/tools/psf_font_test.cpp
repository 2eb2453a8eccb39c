// Console font reading: PSF1 and PSF2 with their Unicode tables, gzip, damaged files;
// and the emulated PC's ROM fonts as drawn from Debian's console fonts.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pc/video_fonts.h"
#include "psf_font.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v as two bytes, low byte first, the byte order of PSF1 table entries; 0x0410 becomes 10
// 04.
void add_u16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Appends v as four bytes, least significant first, the byte order of every PSF2 header field.
void add_u32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void add_text(Bytes& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

// PSF1 of 256 glyphs of 2 rows, glyph i's rows i and ~i; glyph 1 stands for А and Α
// and a sequence, every other glyph for nothing.
Bytes psf1_font() {
    // The header is the two PSF1 magic bytes, then mode 0x02, which flags a Unicode table after
    // the glyphs, then 2 bytes a glyph; each byte is one 8-pixel row, so the glyphs are 8 wide and
    // 2 high.
    Bytes b = {0x36, 0x04, 0x02, 2};
    for (int i = 0; i < 256; ++i) {
        // Glyph i is {i, ~i}, so glyph 200 is {200, 55}, as the first test checks.
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(static_cast<std::uint8_t>(~i));
    }
    // Each of the 256 table entries ends with 0xFFFF. Only glyph 1 lists code points first: two
    // single characters, then a two-character sequence after 0xFFFE. The table is 256*2 + 5*2 =
    // 522 bytes and the file 4 + 512 + 522 = 1038.
    for (int i = 0; i < 256; ++i) {
        if (i == 1) {
            for (int v : {0x0410, 0x0391, 0xFFFE, 0x0041, 0x0301}) add_u16(b, static_cast<std::uint16_t>(v));
        }
        add_u16(b, 0xFFFF);
    }
    return b;
}

// PSF2 of 2 glyphs of 10 x 3 pixels (2 bytes a row), with a table.
Bytes psf2_font(std::uint32_t glyph_size = 6) {
    // The header fields after the magic are version 0, header size 32, flags 1 for a table, 2
    // glyphs, glyph_size bytes a glyph, height 3 and width 10. The default 6 is 2 bytes a row
    // times 3 rows; any other value contradicts width and height.
    Bytes b = {0x72, 0xB5, 0x4A, 0x86};
    for (std::uint32_t v : {0u, 32u, 1u, 2u, glyph_size, 3u, 10u}) add_u32(b, v);
    // The glyph data is bytes 32..43 of the file; 12 = 2 glyphs * 6, and glyph 1 begins with 0xA6.
    for (int i = 0; i < 12; ++i) b.push_back(static_cast<std::uint8_t>(0xA0 + i));
    // Glyph 0's table entry is "A", closed by 0xFF.
    add_text(b, "A\xFF");
    // This is glyph 1's entry: the UTF-8 form of the same two characters as in the PSF1 table,
    // then 0xFE and a sequence, closed by 0xFF. The file ends at 55 bytes, and byte 46 is this
    // entry's first byte.
    add_text(b,
             "\xD0\x90\xCE\x91\xFE"
             "A\xCC\x81\xFF");
    return b;
}

Bytes gzip(const Bytes& bytes) {
    z_stream s{};
    // 16 + MAX_WBITS makes zlib write a gzip header and trailer rather than a zlib wrapper.
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound plus slack lets one deflate call with Z_FINISH write the whole stream, so
    // total_out is the full compressed size.
    Bytes out(deflateBound(&s, static_cast<uLong>(bytes.size())) + 32);
    s.next_in = const_cast<Bytef*>(bytes.data());
    s.avail_in = static_cast<uInt>(bytes.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Every test reads bytes the way a loaded file is read: gunzip if needed, then parse.
fonts::PsfFont parse(const Bytes& bytes) { return fonts::parse_psf(fonts::inflate_if_gzip(bytes)); }

TEST(PsfFont, ReadsPsf1GlyphsAndSingleCharactersOfItsTable) {
    // Each font is read both plain and gzipped, and both must give the same result.
    for (const Bytes& file : {psf1_font(), gzip(psf1_font())}) {
        fonts::PsfFont font = parse(file);
        EXPECT_EQ(font.width, 8);
        EXPECT_EQ(font.height, 2);
        ASSERT_EQ(font.glyph_count(), 256u);
        EXPECT_EQ(Bytes(font.glyph(200).begin(), font.glyph(200).end()), (Bytes{200, 55}));
        // Only glyph 1's two single characters reach characters; the sequence after 0xFFFE does
        // not.
        EXPECT_EQ(font.characters[1], (std::vector<char32_t>{U'А', U'Α'}));
        EXPECT_TRUE(font.characters[2].empty());
    }
    // Mode 0x01 without 0x02 means 512 glyphs of 1 row and no table, so the file is exactly 4 +
    // 512 bytes.
    Bytes five_twelve = {0x36, 0x04, 0x01, 1};
    five_twelve.resize(4 + 512);
    fonts::PsfFont font = parse(five_twelve);
    EXPECT_EQ(font.glyph_count(), 512u);
    EXPECT_FALSE(font.has_unicode_table());
}

TEST(PsfFont, ReadsPsf2WideGlyphsAndUtf8Table) {
    for (const Bytes& file : {psf2_font(), gzip(psf2_font())}) {
        fonts::PsfFont font = parse(file);
        EXPECT_EQ(font.width, 10);
        EXPECT_EQ(font.bytes_per_row(), 2);
        ASSERT_EQ(font.glyph_count(), 2u);
        // Glyph 1 starts 6 bytes into the glyph data, at 0xA0 + 6.
        EXPECT_EQ(font.glyph(1)[0], 0xA6);
        EXPECT_EQ(font.characters[0], std::vector<char32_t>{U'A'});
        EXPECT_EQ(font.characters[1], (std::vector<char32_t>{U'А', U'Α'}));
    }
}

struct DamagedCase {
    const char* what;
    Bytes bytes;
};

Bytes cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

Bytes with(Bytes b, std::size_t at, std::uint8_t value) {
    b[at] = value;
    return b;
}

TEST(PsfFont, RefusesDamagedFonts) {
    // The PSF2 offsets follow the 55-byte psf2_font layout. Byte 9 raises the header size to
    // 0x1020, past the end. Byte 19 makes the glyph count 0x7F000002. A 40-byte file ends inside
    // the glyph bytes at 32..43. Byte 46 opens glyph 1's UTF-8 entry.
    const DamagedCase cases[] = {
        {"empty", {}},
        {"no font", {'h', 'e', 'l', 'l', 'o'}},
        {"PSF1 header cut", {0x36, 0x04, 0x00}},
        {"PSF1 of no rows", cut(with(psf1_font(), 3, 0), 600)},
        {"PSF1 glyphs cut", cut(psf1_font(), 4 + 511)},
        {"PSF1 table cut", cut(psf1_font(), psf1_font().size() - 1)},
        {"PSF2 header cut", cut(psf2_font(), 31)},
        {"PSF2 glyph size not width and height", psf2_font(7)},
        {"PSF2 header size past the end", with(psf2_font(), 9, 0x10)},
        {"PSF2 huge glyph count", with(psf2_font(), 19, 0x7F)},
        {"PSF2 glyphs cut", cut(psf2_font(), 40)},
        {"PSF2 table cut", cut(psf2_font(), psf2_font().size() - 1)},
        {"PSF2 malformed UTF-8", with(psf2_font(), 46, 0xC0)},
        {"gzip cut", cut(gzip(psf1_font()), 40)},
        {"gzip damaged", with(gzip(psf1_font()), 20, 0xFF)},
    };
    // Every case must throw FontError; the streamed label names the case that failed.
    for (const auto& c : cases) EXPECT_THROW(parse(c.bytes), fonts::FontError) << c.what;
}

// The ROM fonts of the emulated PC: 8x16 as Debian's complete code page 437 font;
// 8x14 and 8x8 as the code page 865 fonts with cent, yen and right guillemet from
// code page 850.
struct RomFontCase {
    // The rows per glyph passed to pc::rom_glyph.
    int rows;
    // The font file whose glyph at each code the ROM must match.
    const char* whole;
    // The font that lends the borrowed codes, or null when the ROM font must match the whole font
    // at every code.
    const char* borrowed_from;
};

TEST(PsfFont, TheRomFontsAreTheConsoleFontsOfCodePage437) {
    const RomFontCase cases[] = {
        {16, ROM_FONT_8X16, nullptr},
        {14, CP865_FONT_8X14, CP850_FONT_8X14},
        {8, CP865_FONT_8X8, CP850_FONT_8X8},
    };
    // Each pair is a ROM code and the lender glyph index expected at that code.
    const std::pair<int, int> borrowed[] = {{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}};
    for (const auto& c : cases) {
        fonts::PsfFont whole = fonts::read_psf_file(c.whole);
        // With no lender, whole is copied only so that lender has a value; the loop below never
        // reads it, because borrowed_from is null.
        fonts::PsfFont lender = c.borrowed_from ? fonts::read_psf_file(c.borrowed_from) : whole;
        for (int code = 0; code < 256; ++code) {
            auto rom = pc::rom_glyph(c.rows, static_cast<std::uint8_t>(code));
            auto expected = whole.glyph(static_cast<std::size_t>(code));
            for (auto [ours, theirs] : borrowed)
                if (c.borrowed_from && code == ours) expected = lender.glyph(static_cast<std::size_t>(theirs));
            // The four-iterator std::equal also fails if the two glyphs differ in length.
            EXPECT_TRUE(std::equal(rom.begin(), rom.end(), expected.begin(), expected.end()))
                << c.rows << " lines, code " << code;
        }
    }
}

}  // namespace
