// The delivered Cyrillic character files, loaded as the program loads them: each
// replaced code shows its letter of the character set, at every character height.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pc/bios_calls.h"
#include "pc/code_page_437.h"
#include "screen/character_file.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

struct LetterCase {
    const char* file;
    std::uint8_t code;
    char32_t letter;
};

// Letters whose middle rows tell them apart at every height.
// clang-format off
constexpr LetterCase LETTERS[] = {
    // set 1, the stored set: capitals and small letters interleaved
    {"ruseng.cch", 0x80, U'А'}, {"ruseng.cch", 0x81, U'а'}, {"ruseng.cch", 0x82, U'Б'},
    {"ruseng.cch", 0x84, U'В'}, {"ruseng.cch", 0x92, U'Ж'}, {"ruseng.cch", 0xAB, U'р'},
    {"ruseng.cch", 0xE0, U'Т'}, {"ruseng.cch", 0xFC, U'Я'}, {"ruseng.cch", 0xFD, U'я'},
    // set 2, code page 866
    {"ruseng.rch", 0x80, U'А'}, {"ruseng.rch", 0x86, U'Ж'}, {"ruseng.rch", 0x9F, U'Я'},
    {"ruseng.rch", 0xA0, U'а'}, {"ruseng.rch", 0xAF, U'п'}, {"ruseng.rch", 0xE0, U'р'},
    {"ruseng.rch", 0xEF, U'я'}, {"ruseng.rch", 0xF1, U'ё'},
};
// clang-format on

std::string dos_path(const char* file) { return std::string("c:\\dravimol\\") + file; }

TEST(CharacterFiles, ShowTheLettersOfTheirSetAtEveryHeight) {
    for (int height : {16, 14, 8}) {
        for (const char* file : {"ruseng.cch", "ruseng.rch"}) {
            rig::Rig rig;
            pc::bios::set_character_height(rig.pc, height);
            screen::load_font(rig.program, screen::FONT_CHARACTERS, dos_path(file).c_str());
            for (const auto& c : LETTERS) {
                if (std::string(c.file) != file) continue;
                EXPECT_EQ(rig.pc.characters.character(c.code), c.letter)
                    << file << " code " << int(c.code) << " at height " << height;
            }
            // Codes outside the two runs keep the ROM font.
            for (std::uint8_t code : std::to_array<std::uint8_t>({0x41, 0x7F, 0xB0, 0xCD, 0xDF}))
                EXPECT_EQ(rig.pc.characters.character(code), pc::CODE_PAGE_437[code]) << file << " " << int(code);
            screen::load_font(rig.program, screen::FONT_ROM, dos_path(file).c_str());
            EXPECT_EQ(rig.pc.characters.character(0x80), U'Ç');
        }
    }
}

TEST(CharacterFiles, SetOneKeepsTheRomGlyphWhereNoLetterIsStored) {
    rig::Rig rig;
    screen::load_font(rig.program, screen::FONT_CHARACTERS, dos_path("ruseng.cch").c_str());
    for (std::uint8_t code : std::to_array<std::uint8_t>({0xAE, 0xAF, 0xE4, 0xE5}))
        EXPECT_EQ(rig.pc.characters.character(code), pc::CODE_PAGE_437[code]) << int(code);
}

TEST(CharacterFiles, AreWholeBlocksOfFifteenByteLines) {
    rig::Rig rig;
    for (const char* file : {"ruseng.cch", "ruseng.rch"}) {
        std::string bytes = rig.read_file(std::string("c/dravimol/") + file);
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(screen::FONT_FILE_SIZE)) << file;
        for (std::size_t at = 0; at < bytes.size(); at += screen::FONT_LINE_SIZE) {
            std::string line = bytes.substr(at, screen::FONT_LINE_SIZE);
            ASSERT_EQ(line.substr(13), "\r\n") << file << " at " << at;
            if ((at / screen::FONT_LINE_SIZE) % screen::BLOCK_LINES == 0) continue;  // a header line
            ASSERT_EQ(line.substr(5, 8).find_first_not_of("01"), std::string::npos) << file << " at " << at;
        }
    }
}

}  // namespace
