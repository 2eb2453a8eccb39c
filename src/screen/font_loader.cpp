// The font loader: character files read line by line into the glyph buffer and handed
// to the character generator through the BIOS font functions.
#include "screen/font_loader.h"

#include <array>

#include "pc/bios_calls.h"
#include "program/machine.h"
#include "screen/character_file.h"
#include "screen/screen_state.h"

namespace screen {
namespace {

// The bitmap lines a height leaves out at the top of each block (as many again at
// the bottom), and the ROM font function that restores that height.
struct HeightRule {
    std::int16_t height;
    int rows_skipped;
    std::uint8_t rom_function;
};

constexpr std::array<HeightRule, 3> HEIGHT_RULES = {{
    //  height  skipped  ROM font
    {16, 0, pc::bios::LOAD_ROM_8X16},
    {14, 1, pc::bios::LOAD_ROM_8X14},
    {8, 4, pc::bios::LOAD_ROM_8X8},
}};
static_assert(HEIGHT_RULES.size() == 3);

const HeightRule* height_rule(std::int16_t height) {
    for (const HeightRule& rule : HEIGHT_RULES)
        if (rule.height == height) return &rule;
    return nullptr;
}

using Line = std::array<std::uint8_t, FONT_LINE_SIZE>;

// One 15-byte line; false when the file has no whole line left.
bool read_line(Program& p, pc::FileHandle file, Line& line) {
    return machine_of(p).dos().read(file, line.data(), FONT_LINE_SIZE) == FONT_LINE_SIZE;
}

void skip_lines(Program& p, pc::FileHandle file, int count) {
    Line line;
    for (int i = 0; i < count; ++i) read_line(p, file, line);
}

// The row byte of a bitmap line: each column from 5 to 12 adds (its code - 48) times
// its bit's weight, kept to 8 bits, so the digits 0 and 1 give the row's pixels.
std::uint8_t bitmap_row(const Line& line) {
    int sum = 0;
    for (int column = FIRST_PIXEL_COLUMN; column <= LAST_PIXEL_COLUMN; ++column)
        sum += (line[static_cast<std::size_t>(column)] - '0') * (1 << (LAST_PIXEL_COLUMN - column));
    return static_cast<std::uint8_t>(sum);
}

// One run of glyph blocks read and loaded over the codes from first on.
void load_run(Program& p, pc::FileHandle file, std::int16_t count, std::uint8_t first, std::int16_t height) {
    read_glyphs(p, file, count, height);
    pc::bios::load_user_font(machine_of(p), screen_of(p).glyph_buffer, count, first, height);
}

}  // namespace

std::int16_t get_font_height(Program& p) {
    return static_cast<std::int16_t>(
        pc::bios::font_information(machine_of(p), pc::bios::FONT_ROM_8X14).bytes_per_character);
}

void read_glyphs(Program& p, pc::FileHandle file, std::int16_t count, std::int16_t height) {
    const HeightRule* rule = height_rule(height);
    int skipped = rule ? rule->rows_skipped : 0;
    auto& buffer = screen_of(p).glyph_buffer;
    for (int glyph = 0; glyph < count; ++glyph) {
        skip_lines(p, file, 1 + skipped);  // the header line, then the rows above
        for (int row = 0; row < height; ++row) {
            Line line;
            std::uint8_t bits = read_line(p, file, line) ? bitmap_row(line) : 0;
            std::size_t at = static_cast<std::size_t>(height * glyph + row);
            if (at < buffer.size()) buffer[at] = bits;
        }
        skip_lines(p, file, skipped);
    }
}

void load_font(Program& p, std::int16_t mode, const char* path) {
    std::int16_t height = get_font_height(p);
    const HeightRule* rule = height_rule(height);
    if (mode == FONT_CHARACTERS) {
        if (!rule) return;
        // Binary reads: every line is taken as exactly 15 bytes, CR LF included.
        pc::FileHandle file = machine_of(p).dos().open(path, pc::OpenMode::read);
        if (file == pc::INVALID_HANDLE) return;
        load_run(p, file, FIRST_RUN_GLYPHS, FIRST_RUN_CODE, height);
        load_run(p, file, SECOND_RUN_GLYPHS, SECOND_RUN_CODE, height);
        machine_of(p).dos().close(file);
    } else if (mode == FONT_ROM) {
        pc::bios::load_rom_font(machine_of(p), rule ? rule->rom_function : pc::bios::LOAD_ROM_8X8);
    }
}

}  // namespace screen
