// The character generator: ROM fonts, user glyphs loaded over them through INT 10h
// function 11h, the font information call, and the character each code shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pc/bios_calls.h"
#include "pc/code_page_437.h"
#include "pc/font_data.h"
#include "support/rig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies a glyph's rows into a vector so glyphs can be compared and printed with EXPECT_EQ.
Bytes rows_of(std::span<const std::uint8_t> glyph) { return {glyph.begin(), glyph.end()}; }

// The code page 866 glyph of code as a display of this height shows it: its middle rows.
Bytes cyrillic(std::uint8_t code, int height = 16) {
    // The table holds 16 bytes per code; a shorter height skips (16 - height) / 2 top rows, e.g.
    // height 14 starts one row in and takes rows 1 to 14, and height 8 starts four rows in.
    auto first = pc::font_data::CYRILLIC_8X16.begin() + code * 16 + (16 - height) / 2;
    return {first, first + height};
}

Bytes rom(int height, std::uint8_t code) { return rows_of(pc::rom_glyph(height, code)); }

// Loads one glyph at code into block 0, its height being the number of rows given.
void load(rig::Rig& rig, std::uint8_t code, const Bytes& rows) {
    pc::bios::load_user_font(rig.pc, rows, 1, code, static_cast<int>(rows.size()));
}

// True only when every code 0 to 255 is recognised as its code page 437 character.
bool shows_code_page_437(const pc::CharacterGenerator& characters) {
    for (int code = 0; code < 256; ++code)
        if (characters.character(static_cast<std::uint8_t>(code)) != pc::CODE_PAGE_437[code]) return false;
    return true;
}

// function is an INT 10h function 11h subfunction; height_after is the character height after
// loading, starting from the rig's 16.
struct RomFontCase {
    std::uint8_t function;
    int rows;
    int height_after;  // from 16
};

// Each case first puts a user glyph on 'A' so that the ROM load is seen to replace it; only the
// SET_HEIGHT functions change the height, and a font shorter than the height is padded with blank
// rows, e.g. 8x8 at height 16 gives 8 glyph rows and 8 zero rows.
TEST(CharacterGenerator, RomFontsLoadWholeAndSetTheHeightOnlyWhenAsked) {
    const RomFontCase cases[] = {
        {pc::bios::LOAD_ROM_8X14, 14, 16},         {pc::bios::LOAD_ROM_8X8, 8, 16},
        {pc::bios::LOAD_ROM_8X16, 16, 16},         {pc::bios::LOAD_ROM_8X14_SET_HEIGHT, 14, 14},
        {pc::bios::LOAD_ROM_8X8_SET_HEIGHT, 8, 8}, {pc::bios::LOAD_ROM_8X16_SET_HEIGHT, 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.function));
        rig::Rig rig(rig::Drive::empty);
        EXPECT_EQ(rig.pc.characters.height(), 16);
        load(rig, 'A', Bytes(16, 0x81));
        pc::bios::load_rom_font(rig.pc, c.function);
        EXPECT_EQ(rig.pc.characters.height(), c.height_after);
        EXPECT_EQ(rig.pc.memory.read_byte(pc::BDA_CHARACTER_HEIGHT), c.height_after);
        // Whichever table is asked for, the call reports the current character height as bytes per
        // character.
        EXPECT_EQ(pc::bios::font_information(rig.pc, pc::bios::FONT_ROM_8X14).bytes_per_character, c.height_after);
        for (std::uint8_t code : {std::uint8_t{0x00}, std::uint8_t{0x41}, std::uint8_t{0x9B}, std::uint8_t{0x9D},
                                  std::uint8_t{0xAF}, std::uint8_t{0xFF}}) {
            Bytes expected = rom(c.rows, code);
            expected.resize(static_cast<std::size_t>(c.height_after), 0);  // rows the font lacks are blank
            EXPECT_EQ(rows_of(rig.pc.characters.glyph(code)), expected) << int(code);
        }
        // The code page check runs only where glyph rows and height agree, so no glyph is padded.
        if (c.rows == c.height_after) {
            EXPECT_TRUE(shows_code_page_437(rig.pc.characters));
        }
    }
}

// Height 10 has no ROM font of its own, so 'A' is the 8-line glyph plus two blank rows.
TEST(CharacterGenerator, AHeightWithoutARomFontShowsThe8LineFontOverBlankLines) {
    rig::Rig rig(rig::Drive::empty);
    pc::bios::set_character_height(rig.pc, 10);
    EXPECT_EQ(rig.pc.characters.height(), 10);
    EXPECT_EQ(rig.pc.memory.read_byte(pc::BDA_CHARACTER_HEIGHT), 10);
    Bytes expected = rom(8, 'A');
    expected.resize(10, 0);
    EXPECT_EQ(rows_of(rig.pc.characters.glyph('A')), expected);
    EXPECT_EQ(rig.pc.characters.character('A'), pc::UNKNOWN_GLYPH);  // no font of 10 lines is known
}

TEST(CharacterGenerator, UserGlyphsReplaceOnlyTheirCodesInBlockZero) {
    rig::Rig rig(rig::Drive::empty);
    // Bytes 1 to 32 make two 16-row glyphs whose rows all differ, so each half can be told apart.
    Bytes two_glyphs(32);
    for (std::size_t i = 0; i < two_glyphs.size(); ++i) two_glyphs[i] = static_cast<std::uint8_t>(i + 1);
    // The changes() counter must move when glyphs are loaded.
    auto before = rig.pc.characters.changes();
    pc::bios::load_user_font(rig.pc, two_glyphs, 2, 0x80, 16);
    EXPECT_NE(rig.pc.characters.changes(), before);
    EXPECT_EQ(rows_of(rig.pc.characters.glyph(0x80)), Bytes(two_glyphs.begin(), two_glyphs.begin() + 16));
    EXPECT_EQ(rows_of(rig.pc.characters.glyph(0x81)), Bytes(two_glyphs.begin() + 16, two_glyphs.end()));
    EXPECT_EQ(rows_of(rig.pc.characters.glyph(0x7F)), rom(16, 0x7F));
    EXPECT_EQ(rows_of(rig.pc.characters.glyph(0x82)), rom(16, 0x82));

    // Codes past 255 are not loaded; neither is another block, nor glyphs of no rows.
    pc::bios::load_user_font(rig.pc, two_glyphs, 2, 0xFF, 16);
    // Of two glyphs loaded from 0xFF, the first lands on 0xFF (its first row is 1), and the
    // second, which would be code 256, is dropped.
    EXPECT_EQ(rig.pc.characters.glyph(0xFF)[0], 1);
    pc::Registers r;
    // The raw call: AX 1100h loads user glyphs, BH gives rows per character, BL the block, CX the
    // count and DX the first code.
    r.ax = 0x1100;
    r.bx = 0x1001;  // 16 rows, block 1
    r.cx = 1;
    r.dx = 0x41;
    rig.pc.interrupt(0x10, r);
    r.bx = 0x0000;  // no rows, block 0
    rig.pc.interrupt(0x10, r);
    // Neither raw call changed the glyph of 'A'.
    EXPECT_EQ(rows_of(rig.pc.characters.glyph('A')), rom(16, 'A'));
}

TEST(CharacterGenerator, AModeSetGivesTheRomFontAndItsHeightBack) {
    rig::Rig rig(rig::Drive::empty);
    // An 8-line height and a user glyph, both of which the mode set must undo.
    pc::bios::load_rom_font(rig.pc, pc::bios::LOAD_ROM_8X8_SET_HEIGHT);
    load(rig, 0x80, cyrillic(0x80, 8));
    rig.pc.set_video_mode(pc::COLOUR_TEXT_MODE);
    EXPECT_EQ(rig.pc.characters.height(), 16);
    EXPECT_EQ(rig.pc.memory.read_byte(pc::BDA_CHARACTER_HEIGHT), 16);
    EXPECT_TRUE(shows_code_page_437(rig.pc.characters));
}

// table selects the font information table, rows is its glyph height, and first_code is the code
// its table starts at.
struct TableCase {
    std::uint8_t table;
    int rows;
    int first_code;
};

TEST(CharacterGenerator, FontInformationPointsAtTheRomFontsInMemory) {
    const TableCase cases[] = {
        {pc::bios::FONT_ROM_8X14, 14, 0},
        {pc::bios::FONT_ROM_8X8, 8, 0},
        {pc::bios::FONT_ROM_8X8_UPPER, 8, 128},
        {pc::bios::FONT_ROM_8X16, 16, 0},
    };
    rig::Rig rig(rig::Drive::empty);
    for (const auto& c : cases) {
        pc::bios::FontInformation info = pc::bios::font_information(rig.pc, c.table);
        // The rig's 16-line characters on 25 rows give these values for every table.
        EXPECT_EQ(info.bytes_per_character, 16);
        EXPECT_EQ(info.last_row, 24);
        // The upper 8x8 table starts at code 128, so the font is read from byte 128 * 8 = 1024
        // onwards.
        auto font = pc::rom_font(c.rows).subspan(static_cast<std::size_t>(c.first_code * c.rows));
        auto in_memory = rig.pc.memory.block(info.table.linear(), static_cast<std::uint32_t>(font.size()));
        EXPECT_TRUE(std::equal(font.begin(), font.end(), in_memory.begin())) << int(c.table);
    }
}

struct ShownCase {
    const char* what;
    int height;
    std::uint8_t code;
    Bytes glyph;
    char32_t shown;
};

// A glyph is recognised by its rows and not by the code it is loaded at: a Cyrillic glyph at 0x41
// still shows as its letter, blank rows show as a space, and rows that match no known font give
// UNKNOWN_GLYPH.
TEST(CharacterGenerator, ALoadedGlyphShowsTheCharacterWhoseGlyphItIs) {
    const ShownCase cases[] = {
        {"Cyrillic letter at its code page 866 code", 16, 0x80, cyrillic(0x80), U'А'},
        {"Cyrillic letter at another code", 16, 0x41, cyrillic(0xEF), U'я'},
        {"Cyrillic letter at 14 lines", 14, 0xA0, cyrillic(0x9F, 14), U'Я'},
        {"Cyrillic letter at 8 lines", 8, 0xE0, cyrillic(0xAF, 8), U'п'},
        {"another code's ROM glyph", 16, 0x80, rom(16, '@'), U'@'},
        {"ROM glyph at 8 lines", 8, 0xE0, rom(8, 0x9B), U'¢'},
        {"blank glyph", 16, 0x80, Bytes(16, 0), U' '},
        {"unknown glyph", 16, 0x80, Bytes(16, 0x5A), pc::UNKNOWN_GLYPH},
    };
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        // The height is set before loading so that the glyph rows match the display height.
        pc::bios::set_character_height(rig.pc, c.height);
        load(rig, c.code, c.glyph);
        EXPECT_EQ(rig.pc.characters.character(c.code), c.shown) << c.what;
    }
}

}  // namespace
