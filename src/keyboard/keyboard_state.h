// State of the keyboard layouts.
#pragma once

#include <cstdint>

namespace keyboard {

struct Keyboard {
    std::uint8_t russian_keyboard = 0;  // the phonetic Cyrillic layout is on
};

}  // namespace keyboard
