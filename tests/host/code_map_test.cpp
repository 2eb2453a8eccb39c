// Characters and display codes both ways, through the glyphs the character generator
// holds now and, while croeng is active, the national letters; the transliteration
// for the characters no code shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "host/code_map.h"
#include "pc/character_generator.h"
#include "pc/video_fonts.h"
#include "screen/font_loader.h"
#include "support/rig.h"

namespace {

struct CodeCase {
    char32_t ch;
    std::optional<std::uint8_t> code;  // code_for
    std::uint8_t video_code;           // video_code_for
};

TEST(CodeMap, FindsTheCodesOfTheRomFontAndStandInsForTheRest) {
    const CodeCase cases[] = {
        // clang-format off
        {U'A',      0x41,         0x41},
        {U' ',      0x20,         0x20},
        {U'☺',      0x01,         '?'},   // the PC's control glyphs are no text
        {U'•',      0x07,         '*'},
        {U'§',      0x15,         '?'},
        {U'é',      0x82,         0x82},
        {U'─',      0xC4,         0xC4},
        {U'\u00A0', 0xFF,         0xFF},  // code page 437 has its own non-breaking space
        {U'ő',      std::nullopt, 0x94},  // ö, as the import stores it
        {U'ø',      std::nullopt, 0x94},
        {U'Ł',      std::nullopt, 'L'},
        {U'š',      std::nullopt, 's'},
        {U'“',      std::nullopt, '"'},
        {U'’',      std::nullopt, '\''},
        {U'—',      std::nullopt, '-'},
        {U'…',      std::nullopt, '?'},   // "..." does not fit a cell
        {U'\u202F', std::nullopt, ' '},
        {U'━',      std::nullopt, 0xC4},
        {U'╭',      std::nullopt, 0xDA},
        {U'┫',      std::nullopt, 0xB4},
        {U'ж',      std::nullopt, '?'},   // no Latin letter stands in for a Cyrillic one
        {U'е',      std::nullopt, '?'},   // not even where they look alike
        {U'中',     std::nullopt, '?'},
        {U'😀',     std::nullopt, '?'},
        {U'\x1b',   std::nullopt, '?'},
        // clang-format on
    };
    // The CodeMap is built on this generator. The next test shows it follows later glyph loads.
    pc::CharacterGenerator characters;
    host::CodeMap codes(characters);
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.ch));
        EXPECT_EQ(codes.code_for(c.ch), c.code);
        EXPECT_EQ(codes.video_code_for(c.ch), c.video_code);
        // Only cases with a code check the round trip through character_of; nullopt has nothing to
        // read back.
        if (c.code) {
            EXPECT_EQ(codes.character_of(*c.code), c.ch) << "and back";
        }
    }
}

// Three loads change the map: code 10h gets the ROM glyph of 'A', code 05h becomes blank, and 'z'
// gets a pattern of no known character.
TEST(CodeMap, FollowsGlyphsLoadedLaterPreferringTheLowerCodeAndSpaceAt20h) {
    pc::CharacterGenerator characters;
    host::CodeMap codes(characters);
    ASSERT_EQ(codes.code_for(U'A'), 0x41);
    ASSERT_EQ(codes.character_of(0x10), U'►');

    characters.load_glyphs(0x10, 1, 16, pc::rom_glyph(16, 'A'));
    const std::array<std::uint8_t, 16> blank{};
    characters.load_glyphs(0x05, 1, 16, blank);
    // Only nine of the sixteen rows are given; the rest are zero.
    const std::array<std::uint8_t, 16> unknown{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81, 0xFF};
    characters.load_glyphs('z', 1, 16, unknown);

    EXPECT_EQ(codes.character_of(0x10), U'A');
    // Both 10h and 41h now show A, and code_for takes the lower one. video_code_for still gives
    // 41h, because text takes no code below 20h.
    EXPECT_EQ(codes.code_for(U'A'), 0x10) << "two codes show A: the lower one";
    EXPECT_EQ(codes.character_of(0x05), U' ');
    // Code 05h now looks blank, yet a space still maps to 20h.
    EXPECT_EQ(codes.code_for(U' '), 0x20) << "a space is always 20h, never code 0 or another blank";
    // A glyph matching no known character reads as '?', and 'z' loses its code.
    EXPECT_EQ(codes.character_of('z'), U'?') << "a glyph of no known character";
    EXPECT_EQ(codes.code_for(U'z'), std::nullopt);
    EXPECT_EQ(codes.video_code_for(U'A'), 0x41) << "text takes no code below 20h";
}

TEST(CodeMap, WhileCroengIsActiveTheNationalCodesShowItsLetters) {
    struct Case {
        std::uint8_t code;
        char32_t ascii;
        char32_t letter;
        std::uint8_t ascii_cell;  // what the shell's own ASCII character becomes
    };
    const Case cases[] = {
        // clang-format off
        {0x40, U'@',  U'Ž', '?'},
        {0x5B, U'[',  U'Š', '('},
        {0x5C, U'\\', U'Đ', '/'},
        {0x5D, U']',  U'Ć', ')'},
        {0x5E, U'^',  U'Č', '\''},
        {0x60, U'`',  U'ž', '\''},
        {0x7B, U'{',  U'š', '('},
        {0x7C, U'|',  U'đ', '/'},
        {0x7D, U'}',  U'ć', ')'},
        {0x7E, U'~',  U'č', '-'},
        // clang-format on
    };
    pc::CharacterGenerator characters;
    bool croeng = false;
    host::CodeMap codes(characters, [&croeng] { return croeng; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        croeng = false;
        EXPECT_EQ(codes.character_of(c.code), c.ascii);
        EXPECT_EQ(codes.video_code_for(c.ascii), c.code);
        EXPECT_EQ(codes.code_for(c.letter), std::nullopt);
        EXPECT_EQ(codes.character_of_key(c.code), c.ascii) << "typed back";

        croeng = true;
        EXPECT_EQ(codes.character_of(c.code), c.letter) << "drawn";
        EXPECT_EQ(codes.code_for(c.letter), c.code) << "typed or read from the screen";
        EXPECT_EQ(codes.video_code_for(c.letter), c.code);
        EXPECT_EQ(codes.video_code_for(c.ascii), c.ascii_cell);
        EXPECT_EQ(codes.character_of_key(c.code), c.letter) << "typed back, or typed with Alt";
        // A key code with 29h in the high byte reads back as the plain ASCII character even while
        // croeng is active. The bare code reads back as the letter.
        const pc::KeyCode own_key = static_cast<pc::KeyCode>(0x2900 | c.code);
        EXPECT_EQ(codes.character_of_key(own_key), c.ascii) << "the person's own key";
    }
}

// Loading the Russian font through the rig's program gives Cyrillic letters codes. É loses 82h and
// falls back to 'e', while box drawing keeps its codes.
TEST(CodeMap, TheRussianFontGivesCyrillicLettersTheirCodes) {
    rig::Rig rig;
    host::CodeMap codes(rig.pc.characters);
    ASSERT_EQ(codes.code_for(U'ж'), std::nullopt);

    screen::load_font(rig.program, screen::FONT_CHARACTERS, "c:\\dravimol\\ruseng.rch");
    EXPECT_EQ(codes.code_for(U'ж'), 0xA6);
    EXPECT_EQ(codes.character_of(0xA6), U'ж');
    EXPECT_EQ(codes.video_code_for(U'Я'), 0x9F);
    EXPECT_EQ(codes.video_code_for(U'é'), 'e') << "its code shows a Cyrillic letter now";
    EXPECT_EQ(codes.video_code_for(U'«'), '"');
    EXPECT_EQ(codes.video_code_for(U'═'), 0xCD) << "box drawing stays where it was";

    // Loading the ROM font with the same file name takes the Cyrillic codes away again and returns
    // é to 82h.
    screen::load_font(rig.program, screen::FONT_ROM, "c:\\dravimol\\ruseng.rch");
    EXPECT_EQ(codes.video_code_for(U'ж'), '?');
    EXPECT_EQ(codes.code_for(U'é'), 0x82);
}

}  // namespace
