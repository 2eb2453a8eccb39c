// State of the keyboard layouts.
#pragma once

#include <cstdint>

struct Program;

namespace keyboard {

struct Keyboard {
    std::uint8_t russian_keyboard = 0;  // the phonetic Cyrillic layout is on
};

// The keyboard layouts' part of the program's state.
Keyboard& keyboard_of(Program& p);
const Keyboard& keyboard_of(const Program& p);

}  // namespace keyboard
