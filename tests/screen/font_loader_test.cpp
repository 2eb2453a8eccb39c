// The font loader: character files read at each character height into the glyph
// buffer and the character generator, and the ROM font restored.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "pc/bios_calls.h"
#include "pc/code_page_437.h"
#include "program/program.h"
#include "screen/character_file.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The same file, as the emulated DOS opens it and as the rig writes it on the host side.
constexpr const char* FONT_PATH = "c:\\test.cch";
constexpr const char* FONT_FILE = "c/test.cch";

// A row every block and bitmap line of a test file tells apart: the block (modulo
// 16) in the high half, the line (1 to 16) less one in the low half.
std::uint8_t test_row(int block, int line) { return static_cast<std::uint8_t>((block % 16) << 4 | (line - 1)); }

// Pads or cuts the text to FONT_LINE_SIZE - 2 characters and ends it with CR LF, the shape of
// every line of a character file.
std::string file_line(const std::string& text) {
    std::string line = text;
    line.resize(screen::FONT_LINE_SIZE - 2, ' ');
    return line + "\r\n";
}

// Most significant bit first, e.g. 3Ch gives "00111100".
std::string digits(std::uint8_t row) {
    std::string text;
    for (int bit = 7; bit >= 0; --bit) text += (row >> bit) & 1 ? '1' : '0';
    return text;
}

// A character file of count blocks of test_row glyphs.
std::string test_file(int count) {
    // Each block is a header line, then GLYPH_FILE_ROWS bitmap lines; "row  " is five characters,
    // so the eight digits sit in columns 5 to 12, where the reader takes them.
    std::string file;
    for (int block = 0; block < count; ++block) {
        file += file_line("glyph " + std::to_string(block));
        for (int line = 1; line <= screen::GLYPH_FILE_ROWS; ++line)
            file += file_line("row  " + digits(test_row(block, line)));
    }
    return file;
}

Bytes rows_of(std::span<const std::uint8_t> glyph) { return {glyph.begin(), glyph.end()}; }

// Sets the height through the BIOS and checks that the program reads back the same, so each case
// starts from the height it names.
void set_height(rig::Rig& rig, int height) {
    pc::bios::set_character_height(rig.pc, height);
    ASSERT_EQ(screen::get_font_height(rig.program), height);
}

// Records AX of every character generator call (INT 10h AH = 11h but 1130h).
struct FontCalls {
    // Points INT 10h at placed code that records AX and then chains to the saved BIOS vector, so
    // every call still takes effect; the lambda keeps this, so the object must outlive any call
    // made through the hook.
    explicit FontCalls(rig::Rig& rig) {
        pc::FarPtr bios = rig.pc.get_vector(0x10);
        pc::FarPtr hook{0x2000, 0x0010};
        rig.pc.place_code(hook, [this, bios](pc::Pc& m, pc::Registers& r) {
            if (r.ah() == 0x11 && r.al() != pc::bios::FONT_INFORMATION) ax.push_back(r.ax);
            m.call_far(bios, r);
        });
        rig.pc.set_vector(0x10, hook);
    }
    std::vector<std::uint16_t> ax;
};

struct LineCase {
    const char* columns_5_to_12;
    std::uint8_t row;
};

// Each column's character less '0' is weighted by its bit, 128 for column 5 down to 1 for column
// 12, and the sum keeps only its low byte.
TEST(FontLoader, ABitmapLineIsTheSumOfItsColumnsKeptTo8Bits) {
    const LineCase cases[] = {
        {"00111100", 0x3C}, {"10000001", 0x81}, {"11111111", 0xFF}, {"00000002", 0x02},  // a 2 in column 12 adds 2
        {"00000020", 0x04},                                                              // a 2 in column 11 adds 4
        {"20000000", 0x00},  // 2 x 128 is 256, kept to 8 bits
        {"0000000a", 0x31},  // 'a' - 48 is 49
    };
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        // One header line and one bitmap line; the one glyph read lands at the start of
        // glyph_buffer.
        std::string file = file_line("header") + file_line(std::string("xxxxx") + c.columns_5_to_12);
        rig.write_file(FONT_FILE, file);
        pc::FileHandle handle = rig.pc.dos().open(FONT_PATH, pc::OpenMode::read);
        screen::read_glyphs(rig.program, handle, 1, 16);
        EXPECT_EQ(rig.program.screen.glyph_buffer[0], c.row) << c.columns_5_to_12;
    }
}

struct HeightCase {
    int height;
    int first_line_used;
};

TEST(FontLoader, EachHeightTakesItsMiddleLinesOfEveryBlock) {
    const HeightCase cases[] = {{16, 1}, {14, 2}, {8, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        rig::Rig rig(rig::Drive::empty);
        rig.write_file(FONT_FILE, test_file(screen::FONT_FILE_GLYPHS));
        set_height(rig, c.height);
        screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);

        // Blocks 47 and 48 sit on either side of the end of the first run and 79 is the last;
        // codes 127, 176 and 223 lie outside both runs and keep the ROM glyph of the height.
        for (int block : {0, 1, 47, 48, 79}) {
            Bytes expected;
            for (int j = 0; j < c.height; ++j) expected.push_back(test_row(block, c.first_line_used + j));
            EXPECT_EQ(rows_of(rig.pc.characters.glyph(screen::block_code(block))), expected) << block;
        }
        for (std::uint8_t code : std::to_array<std::uint8_t>({127, 176, 223}))
            EXPECT_EQ(rows_of(rig.pc.characters.glyph(code)), rows_of(pc::rom_glyph(c.height, code))) << int(code);

        // The first run fills height x 48 bytes of the glyph buffer from its start.
        rig::Rig fresh(rig::Drive::empty);
        fresh.write_file(FONT_FILE, test_file(screen::FIRST_RUN_GLYPHS));
        pc::FileHandle handle = fresh.pc.dos().open(FONT_PATH, pc::OpenMode::read);
        // Glyphs are packed at height bytes apiece, so at height 14 glyph 47 starts at byte 658
        // and the run ends at byte 671; every byte after it stays zero.
        screen::read_glyphs(fresh.program, handle, screen::FIRST_RUN_GLYPHS, static_cast<std::int16_t>(c.height));
        const auto& buffer = fresh.program.screen.glyph_buffer;
        std::size_t used = static_cast<std::size_t>(c.height * screen::FIRST_RUN_GLYPHS);
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.height) * 47], test_row(47, c.first_line_used));
        EXPECT_EQ(buffer[used - 1], test_row(47, c.first_line_used + c.height - 1));
        for (std::size_t i = used; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << i;
    }
}

TEST(FontLoader, LoadsEachRunThroughTheBiosUserFontCall) {
    rig::Rig rig(rig::Drive::empty);
    rig.write_file(FONT_FILE, test_file(screen::FONT_FILE_GLYPHS));
    FontCalls calls(rig);
    screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);
    // One AX = 1100h call for each of the two runs, and no other character generator call.
    EXPECT_EQ(calls.ax, (std::vector<std::uint16_t>{0x1100, 0x1100}));
    EXPECT_EQ(rig.pc.dos().open_count(), 0);  // the file is closed again
}

struct RestoreCase {
    int height;
    std::uint16_t ax;
};

TEST(FontLoader, RestoringLoadsTheRomFontOfTheHeightInUse) {
    // The ROM font is loaded with 1104h at height 16, 1101h at height 14 and 1102h at height 8;
    // height 10 also gets 1102h, and for it only the call is checked, not the characters.
    const RestoreCase cases[] = {{16, 0x1104}, {14, 0x1101}, {8, 0x1102}, {10, 0x1102}};
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        set_height(rig, c.height);
        rig.write_file(FONT_FILE, test_file(screen::FONT_FILE_GLYPHS));
        screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);
        FontCalls calls(rig);
        screen::load_font(rig.program, screen::FONT_ROM, FONT_PATH);
        EXPECT_EQ(calls.ax, std::vector<std::uint16_t>{c.ax}) << c.height;
        if (c.height == 10) continue;
        for (int code = 0; code < 256; ++code)
            ASSERT_EQ(rig.pc.characters.character(static_cast<std::uint8_t>(code)), pc::CODE_PAGE_437[code]);
    }
}

struct NothingCase {
    const char* what;
    int height;
    bool file_there;
};

TEST(FontLoader, LoadsNothingWithoutTheFileOrAtAnotherHeight) {
    // A missing file, or heights 10 and 12: no BIOS call, no change to the character generator,
    // and no handle left open.
    const NothingCase cases[] = {{"missing file", 16, false}, {"height 10", 10, true}, {"height 12", 12, true}};
    for (const auto& c : cases) {
        rig::Rig rig(rig::Drive::empty);
        set_height(rig, c.height);
        if (c.file_there) rig.write_file(FONT_FILE, test_file(screen::FONT_FILE_GLYPHS));
        FontCalls calls(rig);
        auto before = rig.pc.characters.changes();
        screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);
        EXPECT_TRUE(calls.ax.empty()) << c.what;
        EXPECT_EQ(rig.pc.characters.changes(), before) << c.what;
        EXPECT_EQ(rig.pc.dos().open_count(), 0) << c.what;
    }
}

TEST(FontLoader, BlocksAShortFileLacksComeOutBlank) {
    rig::Rig rig(rig::Drive::empty);
    std::string file = test_file(3);
    file += test_file(1).substr(0, 5 * screen::FONT_LINE_SIZE + 7);  // a fourth block ending inside a line
    rig.write_file(FONT_FILE, file);
    screen::load_font(rig.program, screen::FONT_CHARACTERS, FONT_PATH);
    EXPECT_EQ(rig.pc.characters.glyph(130)[15], test_row(2, 16));
    Bytes fourth = rows_of(rig.pc.characters.glyph(131));
    EXPECT_EQ(fourth[3], test_row(0, 4));
    EXPECT_EQ(Bytes(fourth.begin() + 4, fourth.end()), Bytes(12, 0));
    for (std::uint8_t code : std::to_array<std::uint8_t>({132, 175, 224, 255}))
        EXPECT_EQ(rows_of(rig.pc.characters.glyph(code)), Bytes(16, 0));
}

}  // namespace
