// INT 10h function 11h on the emulated adapter. Only character block 0, the one
// displayed, is kept: loads into other blocks are ignored. The screen keeps its 25
// rows whatever the character height.
#include "pc/bios_fonts.h"

#include <algorithm>
#include <vector>

#include "pc/bios_calls.h"

namespace pc {
namespace {

constexpr std::uint8_t ACTIVATE = 0x10;  // functions 10h to 14h also set the character height
constexpr std::uint8_t DISPLAYED_BLOCK = 0;

struct RomFontPlace {
    int rows;
    std::uint16_t offset;
};
constexpr RomFontPlace ROM_FONT_PLACES[] = {
    // rows  offset in the video ROM
    {8, ROM_FONT_8X8_OFFSET},
    {14, ROM_FONT_8X14_OFFSET},
    {16, ROM_FONT_8X16_OFFSET},
};

std::uint16_t rom_font_offset(int rows) {
    for (const RomFontPlace& place : ROM_FONT_PLACES)
        if (place.rows == rows) return place.offset;
    return NO_ALTERNATE_GLYPHS_OFFSET;
}

// Rows per glyph of a load function (AL without the activate bit); 0 for none.
int rows_loaded(std::uint8_t function, const Registers& r) {
    switch (function) {
        case bios::LOAD_USER_FONT: return r.bh();
        case bios::LOAD_ROM_8X14: return 14;
        case bios::LOAD_ROM_8X8: return 8;
        case bios::LOAD_ROM_8X16: return 16;
        default: return 0;
    }
}

// Function 1100h: CX glyphs of BH bytes at ES:BP for the codes from DX on.
void load_user_glyphs(Pc& pc, const Registers& r) {
    int rows = r.bh();
    if (r.dx >= GLYPH_COUNT || rows == 0) return;
    int count = std::min<int>(r.cx, GLYPH_COUNT - r.dx);
    std::vector<std::uint8_t> bitmaps(static_cast<std::size_t>(count * rows));
    std::uint32_t from = FarPtr{r.es, r.bp}.linear();
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        bitmaps[i] = pc.memory.read_byte(from + static_cast<std::uint32_t>(i));
    pc.characters.load_glyphs(r.dx, count, rows, bitmaps);
}

// Function 1130h: CX bytes per character, DL the last screen row, ES:BP the table BH names.
void report_font(Pc& pc, Registers& r) {
    r.cx = static_cast<std::uint16_t>(pc.characters.height());
    r.set_dl(SCREEN_ROWS - 1);
    FarPtr table{VIDEO_ROM_SEGMENT, 0};
    switch (r.bh()) {
        case bios::FONT_VECTOR_1FH: table = pc.get_vector(0x1F); break;
        case bios::FONT_VECTOR_43H: table = pc.get_vector(0x43); break;
        case bios::FONT_ROM_8X14: table.offset = rom_font_offset(14); break;
        case bios::FONT_ROM_8X8: table.offset = rom_font_offset(8); break;
        case bios::FONT_ROM_8X8_UPPER: table.offset = static_cast<std::uint16_t>(rom_font_offset(8) + 128 * 8); break;
        case bios::FONT_ROM_8X16: table.offset = rom_font_offset(16); break;
        case bios::FONT_ALTERNATE_9X14:
        case bios::FONT_ALTERNATE_9X16: table.offset = NO_ALTERNATE_GLYPHS_OFFSET; break;
        default: return;
    }
    r.es = table.segment;
    r.bp = table.offset;
}

}  // namespace

void install_video_rom(Pc& pc) {
    for (const RomFontPlace& place : ROM_FONT_PLACES) {
        auto font = rom_font(place.rows);
        std::uint32_t at = FarPtr{VIDEO_ROM_SEGMENT, place.offset}.linear();
        for (std::size_t i = 0; i < font.size(); ++i) pc.memory.write_byte(at + static_cast<std::uint32_t>(i), font[i]);
    }
}

void character_generator_service(Pc& pc, Registers& r) {
    if (r.al() == bios::FONT_INFORMATION) {
        report_font(pc, r);
        return;
    }
    std::uint8_t function = r.al() & ~ACTIVATE;
    bool activate = (r.al() & ACTIVATE) != 0;
    int rows = rows_loaded(function, r);
    if (rows == 0 || r.al() > (ACTIVATE | bios::LOAD_ROM_8X16)) return;
    if (r.bl() == DISPLAYED_BLOCK) {
        if (function == bios::LOAD_USER_FONT) load_user_glyphs(pc, r);
        else pc.characters.load_rom_font(rows);
    }
    if (activate) {
        pc.characters.set_height(rows);
        pc.memory.write_byte(BDA_CHARACTER_HEIGHT, static_cast<std::uint8_t>(pc.characters.height()));
    }
}

namespace bios {
namespace {

// The registers of a character generator call on block 0 (BL = 0).
Registers font_call(std::uint8_t function, int bh = 0) {
    Registers r;
    r.set_ah(0x11);
    r.set_al(function);
    r.set_bh(static_cast<std::uint8_t>(bh));
    return r;
}

}  // namespace

void load_user_font(Pc& pc, std::span<const std::uint8_t> bitmaps, int count, int first, int rows) {
    FarPtr buffer{CALL_BUFFER_SEGMENT, 0};
    std::size_t size = std::min<std::size_t>(bitmaps.size(), CALL_BUFFER_SIZE);
    for (std::size_t i = 0; i < size; ++i)
        pc.memory.write_byte(buffer.linear() + static_cast<std::uint32_t>(i), bitmaps[i]);
    Registers r = font_call(LOAD_USER_FONT, rows);
    r.es = buffer.segment;
    r.bp = buffer.offset;
    r.cx = static_cast<std::uint16_t>(count);
    r.dx = static_cast<std::uint16_t>(first);
    pc.interrupt(0x10, r);
}

void load_rom_font(Pc& pc, std::uint8_t function) {
    Registers r = font_call(function);
    pc.interrupt(0x10, r);
}

void set_character_height(Pc& pc, int rows) {
    switch (rows) {
        case 16: load_rom_font(pc, LOAD_ROM_8X16_SET_HEIGHT); return;
        case 14: load_rom_font(pc, LOAD_ROM_8X14_SET_HEIGHT); return;
        case 8: load_rom_font(pc, LOAD_ROM_8X8_SET_HEIGHT); return;
        default: break;
    }
    load_rom_font(pc, LOAD_ROM_8X8);
    Registers r = font_call(LOAD_USER_FONT_SET_HEIGHT, rows);
    pc.interrupt(0x10, r);
}

FontInformation font_information(Pc& pc, std::uint8_t table) {
    Registers r = font_call(FONT_INFORMATION, table);
    pc.interrupt(0x10, r);
    return {r.cx, r.dl(), FarPtr{r.es, r.bp}};
}

}  // namespace bios
}  // namespace pc
