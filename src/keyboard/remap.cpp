// The phonetic Cyrillic layouts.
#include "keyboard/remap.h"

#include <algorithm>

#include "config/config_state.h"
#include "dictionary/dictionary_identity.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/layouts.h"
#include "pc/bios_data.h"
#include "program/machine.h"

namespace keyboard {
namespace {

const RemapEntry* find_row(const std::array<RemapEntry, LAYOUT_ROWS>& layout, std::uint8_t scan_code) {
    auto row = std::find_if(layout.begin(), layout.end(),
                            [scan_code](const RemapEntry& e) { return e.scan_code == scan_code; });
    return row == layout.end() ? nullptr : &*row;
}

// What the key gives without Shift, counted from its character with Shift.
std::uint8_t unshifted_offset(RemapClass remap_class) {
    switch (remap_class) {
        case NEXT_CODE:
        case NEXT_CODE_CP866: return 1;
        case PLUS_32: return 32;
        case PLUS_80: return 80;
        default: return 0;
    }
}

}  // namespace

// Gives the character that replaces the key's own, or 0 to leave the keystroke as it is. The
// phonetic layout must be switched on, and the Cyrillic set must be one of the two the layouts are
// written for.
std::uint8_t remap_key(const Program& p, std::uint8_t scan_code) {
    const std::int16_t set = config::config_of(p).cyrillic_set;
    if (keyboard_of(p).russian_keyboard != 1) return 0;
    if (set != dictionary::STORED_CHARACTER_SET && set != dictionary::R_CHARACTER_SET) return 0;

    // The stored character set reads LAYOUT_1; the R set reads LAYOUT_2.
    const RemapEntry* row = find_row(set == dictionary::STORED_CHARACTER_SET ? LAYOUT_1 : LAYOUT_2, scan_code);
    if (!row) return 0;  // also every key release: its code has bit 7 set
    // Either Shift key counts. Caps Lock is not consulted.
    const bool shift =
        (machine_of(p).keyboard_flags() & (pc::shift_bits::RIGHT_SHIFT | pc::shift_bits::LEFT_SHIFT)) != 0;
    if (shift) return row->with_shift;
    // Without Shift, a SHIFT_ONLY key such as 1 keeps its own character.
    if (row->remap_class == SHIFT_ONLY) return 0;
    // For example, Q in LAYOUT_2 gives 0x9F with Shift, and PLUS_80 gives 0x9F + 80 = 0xEF without
    // it.
    return static_cast<std::uint8_t>(row->with_shift + unshifted_offset(row->remap_class));
}

}  // namespace keyboard
