// The two phonetic Russian keyboard layouts: for each key of the Latin keyboard that
// types a Cyrillic letter, the character it gives with Shift and how the character
// without Shift follows from it.
#pragma once

#include <array>
#include <cstdint>

namespace keyboard {

// How a key's character without Shift follows from its character with Shift.
enum RemapClass : std::uint8_t {
    SHIFT_ONLY = 1,       // without Shift the key is not remapped
    NEXT_CODE = 2,        // the code after the one with Shift
    NOT_REMAPPED = 3,     // neither with nor without Shift (keys without a row)
    PLUS_32 = 4,          // the code 32 above: code page 866's lower case, first half
    PLUS_80 = 5,          // the code 80 above: code page 866's lower case, second half
    NEXT_CODE_CP866 = 6,  // the code after the one with Shift (Ё and ё)
};

struct RemapEntry {
    std::uint8_t scan_code;
    std::uint8_t with_shift;
    RemapClass remap_class;
};

constexpr std::size_t LAYOUT_ROWS = 35;

// Character set 1, the program's own: every letter without Shift is the code after
// its capital.
// clang-format off
constexpr std::array<RemapEntry, LAYOUT_ROWS> LAYOUT_1{{
    // scan  shift  class         key
    {0x02, 0xF3, SHIFT_ONLY},  // 1
    {0x03, 0xF2, SHIFT_ONLY},  // 2
    {0x04, 0xF6, SHIFT_ONLY},  // 3
    {0x10, 0xFC, NEXT_CODE},   // Q
    {0x11, 0xEE, NEXT_CODE},   // W
    {0x12, 0x8C, NEXT_CODE},   // E
    {0x13, 0xAA, NEXT_CODE},   // R
    {0x14, 0xE0, NEXT_CODE},   // T
    {0x15, 0xF4, NEXT_CODE},   // Y
    {0x16, 0xE2, NEXT_CODE},   // U
    {0x17, 0x96, NEXT_CODE},   // I
    {0x18, 0xA6, NEXT_CODE},   // O
    {0x19, 0xA8, NEXT_CODE},   // P
    {0x1A, 0xFA, NEXT_CODE},   // left bracket
    {0x1B, 0xF0, NEXT_CODE},   // right bracket
    {0x1E, 0x80, NEXT_CODE},   // A
    {0x1F, 0xAC, NEXT_CODE},   // S
    {0x20, 0x8A, NEXT_CODE},   // D
    {0x21, 0xE6, NEXT_CODE},   // F
    {0x22, 0x86, NEXT_CODE},   // G
    {0x23, 0xEC, NEXT_CODE},   // H
    {0x24, 0x9C, NEXT_CODE},   // J
    {0x25, 0x9E, NEXT_CODE},   // K
    {0x26, 0xA0, NEXT_CODE},   // L
    {0x27, 0xF6, NEXT_CODE},   // semicolon
    {0x28, 0x92, NEXT_CODE},   // apostrophe
    {0x29, 0x8E, NEXT_CODE},   // grave accent
    {0x2B, 0xF8, NEXT_CODE},   // backslash
    {0x2C, 0x94, NEXT_CODE},   // Z
    {0x2D, 0xE8, NEXT_CODE},   // X
    {0x2E, 0xEA, NEXT_CODE},   // C
    {0x2F, 0x84, NEXT_CODE},   // V
    {0x30, 0x82, NEXT_CODE},   // B
    {0x31, 0xA4, NEXT_CODE},   // N
    {0x32, 0xA2, NEXT_CODE},   // M
}};

// Character set 2, code page 866.
constexpr std::array<RemapEntry, LAYOUT_ROWS> LAYOUT_2{{
    // scan  shift  class              key            with and without Shift
    {0x02, 0xEA, SHIFT_ONLY},       // 1              ъ
    {0x03, 0x9A, SHIFT_ONLY},       // 2              Ъ
    {0x04, 0x9C, SHIFT_ONLY},       // 3              Ь
    {0x10, 0x9F, PLUS_80},          // Q              Я я
    {0x11, 0x98, PLUS_80},          // W              Ш ш
    {0x12, 0x85, PLUS_32},          // E              Е е
    {0x13, 0x90, PLUS_80},          // R              Р р
    {0x14, 0x92, PLUS_80},          // T              Т т
    {0x15, 0x9B, PLUS_80},          // Y              Ы ы
    {0x16, 0x93, PLUS_80},          // U              У у
    {0x17, 0x88, PLUS_32},          // I              И и
    {0x18, 0x8E, PLUS_32},          // O              О о
    {0x19, 0x8F, PLUS_32},          // P              П п
    {0x1A, 0x9E, PLUS_80},          // left bracket   Ю ю
    {0x1B, 0x99, PLUS_80},          // right bracket  Щ щ
    {0x1E, 0x80, PLUS_32},          // A              А а
    {0x1F, 0x91, PLUS_80},          // S              С с
    {0x20, 0x84, PLUS_32},          // D              Д д
    {0x21, 0x94, PLUS_80},          // F              Ф ф
    {0x22, 0x83, PLUS_32},          // G              Г г
    {0x23, 0x97, PLUS_80},          // H              Ч ч
    {0x24, 0x89, PLUS_32},          // J              Й й
    {0x25, 0x8A, PLUS_32},          // K              К к
    {0x26, 0x8B, PLUS_32},          // L              Л л
    {0x27, 0x9C, PLUS_80},          // semicolon      Ь ь
    {0x28, 0x86, PLUS_32},          // apostrophe     Ж ж
    {0x29, 0xF0, NEXT_CODE_CP866},  // grave accent   Ё ё
    {0x2B, 0x9D, PLUS_80},          // backslash      Э э
    {0x2C, 0x87, PLUS_32},          // Z              З з
    {0x2D, 0x95, PLUS_80},          // X              Х х
    {0x2E, 0x96, PLUS_80},          // C              Ц ц
    {0x2F, 0x82, PLUS_32},          // V              В в
    {0x30, 0x81, PLUS_32},          // B              Б б
    {0x31, 0x8D, PLUS_32},          // N              Н н
    {0x32, 0x8C, PLUS_32},          // M              М м
}};
// clang-format on

// Every row given, in rising scan-code order, so no key was left out or given twice.
constexpr bool rows_complete(const std::array<RemapEntry, LAYOUT_ROWS>& layout) {
    for (std::size_t i = 0; i < layout.size(); ++i)
        if (layout[i].scan_code == 0 || (i > 0 && layout[i].scan_code <= layout[i - 1].scan_code)) return false;
    return true;
}
static_assert(rows_complete(LAYOUT_1) && rows_complete(LAYOUT_2));

}  // namespace keyboard
