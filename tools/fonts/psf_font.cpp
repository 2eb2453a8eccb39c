// PC Screen Font reading: the PSF1 and PSF2 headers, glyph bitmaps and Unicode
// tables, with every size checked against the bytes actually there.
#include "psf_font.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "encoding/utf8.h"

namespace fonts {
namespace {

constexpr std::uint8_t PSF1_MAGIC[2] = {0x36, 0x04};
// When this mode bit is set, the font holds 512 glyphs instead of 256.
constexpr std::uint8_t PSF1_MODE_512 = 0x01;
// Either this bit or the next one makes parse_psf1 read a Unicode table after the bitmaps.
constexpr std::uint8_t PSF1_MODE_HAS_TABLE = 0x02;
constexpr std::uint8_t PSF1_MODE_HAS_SEQUENCES = 0x04;
// Both markers are 16-bit little-endian values within the PSF1 table.
constexpr std::uint16_t PSF1_SEQUENCE_START = 0xFFFE;
constexpr std::uint16_t PSF1_ENTRY_END = 0xFFFF;

constexpr std::uint8_t PSF2_MAGIC[4] = {0x72, 0xB5, 0x4A, 0x86};
// Bytes of the fixed fields; the header_size field may be larger, and the bitmaps start at
// header_size.
constexpr std::size_t PSF2_HEADER_SIZE = 32;
constexpr std::uint32_t PSF2_HAS_TABLE = 0x01;
constexpr std::uint8_t PSF2_SEQUENCE_START = 0xFE;
constexpr std::uint8_t PSF2_ENTRY_END = 0xFF;

// Bounds far above any console font, so that a damaged header cannot ask for gigabytes.
constexpr std::uint32_t MAX_GLYPHS = 65536;
// Limits the width and the height alike.
constexpr std::uint32_t MAX_DIMENSION = 256;
// 16 << 20 is 16,777,216 bytes of inflated output at most.
constexpr std::size_t MAX_INFLATED = 16u << 20;

constexpr std::uint8_t GZIP_MAGIC[2] = {0x1F, 0x8B};

// Returns false on input shorter than the magic, so callers can test any buffer without reading
// past its end.
bool starts_with(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> magic) {
    if (bytes.size() < magic.size()) return false;
    for (std::size_t i = 0; i < magic.size(); ++i)
        if (bytes[i] != magic[i]) return false;
    return true;
}

// Little-endian. The top byte is widened before shifting by 24 because a byte promotes to int, and
// shifting 80h or more into its sign bit would overflow; callers must make sure at + 4 does not
// exceed the size.
std::uint32_t read_u32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

// Takes the glyph bitmaps that follow a header; returns where the Unicode table starts.
std::size_t take_bitmaps(PsfFont& font, std::span<const std::uint8_t> bytes, std::size_t start, std::uint32_t count) {
    // Computed in size_t. Checking start against the size first keeps the subtraction from
    // wrapping.
    std::size_t size = static_cast<std::size_t>(count) * font.glyph_size();
    if (start > bytes.size() || bytes.size() - start < size) throw FontError("font ends inside its glyph bitmaps");
    font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
    return start + size;
}

// PSF1 table: per glyph, 16-bit characters up to FFFFh; FFFEh starts sequences,
// which are skipped.
void read_psf1_table(PsfFont& font, std::span<const std::uint8_t> bytes, std::size_t at, std::uint32_t count) {
    // One list per glyph even when a glyph has no entries, so characters[i] always belongs to
    // glyph i.
    font.characters.assign(count, {});
    for (std::uint32_t glyph = 0; glyph < count; ++glyph) {
        bool in_sequences = false;
        while (true) {
            // The bounds check comes before both bytes are read, so a table cut mid-value throws
            // instead of reading past the end.
            if (at + 2 > bytes.size()) throw FontError("font ends inside its Unicode table");
            std::uint16_t value = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
            at += 2;
            if (value == PSF1_ENTRY_END) break;
            // After the first sequence marker, every value up to the entry's end belongs to a
            // sequence and is dropped; only single characters listed before it are kept.
            if (value == PSF1_SEQUENCE_START) in_sequences = true;
            else if (!in_sequences) font.characters[glyph].push_back(value);
        }
    }
}

// PSF2 table: per glyph, UTF-8 characters up to FFh; FEh starts sequences, which are skipped.
void read_psf2_table(PsfFont& font, std::span<const std::uint8_t> bytes, std::size_t at, std::uint32_t count) {
    font.characters.assign(count, {});
    // A view over the whole buffer lets next_code_point decode at the absolute offset at.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (std::uint32_t glyph = 0; glyph < count; ++glyph) {
        bool in_sequences = false;
        while (true) {
            if (at >= bytes.size()) throw FontError("font ends inside its Unicode table");
            std::uint8_t lead = bytes[at];
            // FFh and FEh are tested before decoding; neither byte can occur in well-formed UTF-8,
            // so they never clash with a character.
            if (lead == PSF2_ENTRY_END) {
                ++at;
                break;
            }
            if (lead == PSF2_SEQUENCE_START) {
                in_sequences = true;
                ++at;
                continue;
            }
            char32_t character = 0;
            if (!encoding::next_code_point(text, at, character))
                throw FontError("malformed UTF-8 in the Unicode table");
            if (!in_sequences) font.characters[glyph].push_back(character);
        }
    }
}

PsfFont parse_psf1(std::span<const std::uint8_t> bytes) {
    // Four bytes of header: the two magic bytes, the mode and the height.
    if (bytes.size() < 4) throw FontError("font ends inside its header");
    std::uint8_t mode = bytes[2];
    PsfFont font;
    // A PSF1 glyph is always one byte per row, so glyph_size equals the height: 256 glyphs of
    // height 16 take 4096 bytes, starting at offset 4, and the table starts at 4100.
    font.width = 8;
    font.height = bytes[3];
    // A height of 0 would give glyphs of no bytes, and glyph_count would then report 0.
    if (font.height == 0) throw FontError("glyphs of no rows");
    std::uint32_t count = (mode & PSF1_MODE_512) ? 512 : 256;
    std::size_t table = take_bitmaps(font, bytes, 4, count);
    if (mode & (PSF1_MODE_HAS_TABLE | PSF1_MODE_HAS_SEQUENCES)) read_psf1_table(font, bytes, table, count);
    return font;
}

PsfFont parse_psf2(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PSF2_HEADER_SIZE) throw FontError("font ends inside its header");
    // The fixed fields sit at offsets 8 to 28; the size check above keeps every read, up to byte
    // 31, inside the buffer.
    std::uint32_t header_size = read_u32(bytes, 8);
    std::uint32_t flags = read_u32(bytes, 12);
    std::uint32_t count = read_u32(bytes, 16);
    std::uint32_t glyph_size = read_u32(bytes, 20);
    std::uint32_t height = read_u32(bytes, 24);
    std::uint32_t width = read_u32(bytes, 28);
    // A header_size above 32 is accepted, and the extra bytes are skipped.
    if (header_size < PSF2_HEADER_SIZE || header_size > bytes.size()) throw FontError("bad header size");
    if (count == 0 || count > MAX_GLYPHS) throw FontError("bad glyph count");
    if (width == 0 || height == 0 || width > MAX_DIMENSION || height > MAX_DIMENSION)
        throw FontError("bad glyph dimensions");
    PsfFont font;
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    // The stored size must equal height times whole bytes per row: width 10 and height 20 give 2
    // bytes a row and 40 bytes a glyph, and any other value is rejected.
    if (glyph_size != font.glyph_size()) throw FontError("glyph size does not match width and height");
    std::size_t table = take_bitmaps(font, bytes, header_size, count);
    // Only bit 0 of the flags is looked at.
    if (flags & PSF2_HAS_TABLE) read_psf2_table(font, bytes, table, count);
    return font;
}

}  // namespace

// Bytes that are not gzip are returned as a plain copy.
std::vector<std::uint8_t> inflate_if_gzip(std::span<const std::uint8_t> bytes) {
    if (!starts_with(bytes, GZIP_MAGIC)) return {bytes.begin(), bytes.end()};
    z_stream stream{};
    // Adding 16 to MAX_WBITS makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw FontError("cannot start inflating");
    // zlib's input pointer is not const, but inflate only reads through it.
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    int result = Z_OK;
    // Each round gives inflate a fresh 16 KiB chunk and appends only the part it filled.
    while (result != Z_STREAM_END) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Stops once more than MAX_INFLATED bytes are out; unless that round ended the stream, the
        // data is then reported as damaged.
        if (out.size() > MAX_INFLATED) break;
        // No input is left and inflate did not fill the chunk, yet the stream has not ended, so
        // the data was cut short.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;  // input ends early
    }
    // Runs on every path after a successful init, before any error is thrown, so zlib's state is
    // always released.
    inflateEnd(&stream);
    if (result != Z_STREAM_END) throw FontError("damaged or truncated gzip data");
    return out;
}

// Chooses the version by its magic bytes alone; bytes matching neither are rejected.
PsfFont parse_psf(std::span<const std::uint8_t> bytes) {
    if (starts_with(bytes, PSF1_MAGIC)) return parse_psf1(bytes);
    if (starts_with(bytes, PSF2_MAGIC)) return parse_psf2(bytes);
    throw FontError("not a PSF font");
}

PsfFont read_psf_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError("cannot open " + path);
    // The extra parentheses keep the declaration from being read as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only a FontError gets the path in front of its message; other exceptions pass through
    // unchanged.
    try {
        return parse_psf(inflate_if_gzip(bytes));
    } catch (const FontError& e) {
        throw FontError(path + ": " + e.what());
    }
}

}  // namespace fonts
