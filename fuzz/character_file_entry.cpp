// Arbitrary bytes as the Russian dictionary's character file, loaded through the
// emulated PC's DOS files and BIOS into its character generator.
#include "character_file_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "dos_file.h"
#include "drive_root.h"
#include "pc/bios_calls.h"
#include "pc/pc.h"
#include "program/program.h"
#include "screen/character_file.h"
#include "screen/font_loader.h"

namespace character_file_fuzz {
namespace {

constexpr const char* FONT_PATH = "c:\\fz.cch";
constexpr int HEIGHTS[] = {16, 14, 8, 10};

[[noreturn]] void fail(const char* what, int code) {
    std::fprintf(stderr, "character file fuzz: %s (code %d)\n", what, code);
    std::abort();
}

bool replaced_by_file(int code) {
    return (code >= screen::FIRST_RUN_CODE && code < screen::FIRST_RUN_CODE + screen::FIRST_RUN_GLYPHS) ||
           code >= screen::SECOND_RUN_CODE;
}

// The ROM glyph of rows lines, and blank lines below it up to the height.
bool shows_rom_glyph(const pc::Pc& machine, int rows, int code) {
    auto rom = pc::rom_glyph(rows, static_cast<std::uint8_t>(code));
    auto now = machine.characters.glyph(static_cast<std::uint8_t>(code));
    if (now.size() < rom.size() || !std::equal(rom.begin(), rom.end(), now.begin())) return false;
    return std::all_of(now.begin() + static_cast<std::ptrdiff_t>(rom.size()), now.end(),
                       [](std::uint8_t row) { return row == 0; });
}

}  // namespace

int run_character_file(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::DriveRoot root("dravimol-font-fuzz");
    static pc::Pc machine(root.path());
    if (size == 0) return 0;
    int height = HEIGHTS[data[0] % 4];
    int rom_rows = height == 10 ? 8 : height;  // the ROM font under the height without one
    pc::bios::set_character_height(machine, height);
    fuzz_support::write_dos_file(machine, FONT_PATH, data + 1, size - 1);

    auto program = std::make_unique<Program>(machine);
    screen::load_font(*program, screen::FONT_CHARACTERS, FONT_PATH);
    if (machine.dos().open_count() != 0) fail("the character file stays open", 0);
    for (int code = 0; code < 256; ++code) {
        machine.characters.character(static_cast<std::uint8_t>(code));
        if (!replaced_by_file(code) && !shows_rom_glyph(machine, rom_rows, code))
            fail("a code outside the runs changed", code);
    }
    screen::load_font(*program, screen::FONT_ROM, FONT_PATH);
    for (int code = 0; code < 256; ++code)
        if (!shows_rom_glyph(machine, rom_rows, code)) fail("the ROM font is not back", code);
    return 0;
}

}  // namespace character_file_fuzz
