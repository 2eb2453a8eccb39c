// Kitty key reports to single key presses and releases. The modifier keys' own
// reports set the BIOS shift flags, so an ordinary key goes down and up without its
// modifiers. A key that types a character goes by its text, so that the character
// the BIOS stores is the one the terminal typed.
#include "terminal/kitty_keys.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/terminal_input.h"

namespace terminal {
namespace {

using Kind = TerminalKey::Kind;

struct CodeKey {
    std::uint32_t code;
    std::string_view key;
};

// clang-format off
// Keys that type no character, and the modifier keys.
constexpr std::array CODE_KEYS = {
    //      code   key
    CodeKey{   27, "Esc"},    CodeKey{   13, "Enter"},  CodeKey{    9, "Tab"},   CodeKey{  127, "Backspace"},
    CodeKey{57414, "Enter"},  CodeKey{57417, "Left"},   CodeKey{57418, "Right"}, CodeKey{57419, "Up"},
    CodeKey{57420, "Down"},   CodeKey{57421, "PgUp"},   CodeKey{57422, "PgDn"},  CodeKey{57423, "Home"},
    CodeKey{57424, "End"},    CodeKey{57425, "Ins"},    CodeKey{57426, "Del"},
    CodeKey{57441, "LShift"}, CodeKey{57442, "Ctrl"},   CodeKey{57443, "Alt"},
    CodeKey{57447, "RShift"}, CodeKey{57448, "Ctrl"},   CodeKey{57449, "Alt"},
};

// The keypad's keys that type a character, by the character they type.
constexpr std::uint32_t KEYPAD_FIRST = 57399;  // KP_0
constexpr std::string_view KEYPAD_CHARACTERS = "0123456789./*-+";  // KP_0 ... KP_ADD
// clang-format on

constexpr std::uint32_t PRESS = 1, REPEAT = 2, RELEASE = 3;
constexpr std::uint32_t FUNCTIONAL_FIRST = 0xE000, FUNCTIONAL_LAST = 0xF8FF;  // kitty's codes of keys

bool is_letter_of_another_script(std::uint32_t code) {
    return code >= 0x80 && (code < FUNCTIONAL_FIRST || code > FUNCTIONAL_LAST);
}

std::string_view code_key(std::uint32_t code) {
    for (const CodeKey& k : CODE_KEYS)
        if (k.code == code) return k.key;
    return {};
}

// The character the key stands for on the keyboard: the code itself, a keypad key's
// character, else (a key of a non-Latin layout) the key in the same place on a US one.
char32_t key_character(const ControlSequence& seq) {
    std::uint32_t code = seq.at(0, 0, 0);
    if (code >= KEYPAD_FIRST && code < KEYPAD_FIRST + KEYPAD_CHARACTERS.size())
        return static_cast<char32_t>(KEYPAD_CHARACTERS[code - KEYPAD_FIRST]);
    if (code < 0x80) return code;
    return seq.at(0, 2, code);
}

// The character the key typed: the reported text, else, with neither Ctrl nor Alt
// held, the key's character; 0 when it typed none.
char32_t typed_character(const ControlSequence& seq, unsigned modifiers) {
    std::uint32_t text = seq.at(2, 0, 0);
    if (text != 0) return text;
    if (modifiers & (modifier::CTRL | modifier::ALT)) return 0;
    std::uint32_t code = seq.at(0, 0, 0);
    return is_letter_of_another_script(code) ? code : 0;
}

KeyStroke single_key(Kind kind, std::size_t length, std::string key) { return {kind, length, 0, std::move(key), 0}; }

// A key that types a character. Where the BIOS shift flags, set by the Shift keys'
// own reports, give that character from the key alone, the key alone goes down;
// otherwise (Caps Lock on, another layout) the character is typed as a whole stroke.
KeyStroke typing_key(std::size_t length, char32_t ch, unsigned modifiers) {
    auto unshifted = unshifted_key_name(ch);
    if (!unshifted) return {Kind::text, length, 0, {}, ch};
    bool shift_held = (modifiers & modifier::SHIFT) != 0;
    if (needs_shift(ch) == shift_held) return single_key(Kind::press, length, *unshifted);
    return KeyStroke::stroke(length, ch == ' ' ? "Space" : std::string(1, static_cast<char>(ch)));
}

}  // namespace

KeyStroke kitty_key(const ControlSequence& seq) {
    if (seq.marker == '?' && !seq.intermediates)  // the answer to the flags query
        return {Kind::keyboard_protocol, seq.length, 0, {}, 0};
    if (seq.marker != 0 || seq.intermediates) return KeyStroke::dropped(seq.length);
    std::uint32_t event = seq.at(1, 1, PRESS);
    if (event != PRESS && event != REPEAT && event != RELEASE) return KeyStroke::dropped(seq.length);
    Kind kind = event == RELEASE ? Kind::release : Kind::press;
    if (std::string_view key = code_key(seq.at(0, 0, 0)); !key.empty())
        return single_key(kind, seq.length, std::string(key));
    unsigned modifiers = modifiers_of_parameter(seq.at(1, 0, 1));
    if (kind == Kind::press) {
        if (char32_t ch = typed_character(seq, modifiers)) return typing_key(seq.length, ch, modifiers);
    }
    if (auto key = unshifted_key_name(key_character(seq))) return single_key(kind, seq.length, *key);
    return KeyStroke::dropped(seq.length);
}

}  // namespace terminal
