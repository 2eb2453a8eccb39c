// From the BIOS keystroke back to the key a person pressed, then to the terminal's
// bytes for it: named keys through vterm_keyboard_key, characters through
// vterm_keyboard_unichar.
#include "host/vterm_keys.h"

#include <array>
#include <optional>

namespace host {
namespace {

constexpr char32_t DELETE_CHARACTER = 0x7F;
constexpr pc::KeyCode CTRL_2 = 0x0300;  // the NUL character

struct PressedKey {
    std::uint8_t scan;
    VTermModifier modifier;
};

// The key and modifier whose BIOS keystroke is this, for keystrokes without a
// character code (arrows, function keys, Alt with a letter).
std::optional<PressedKey> pressed_key(pc::KeyCode key) {
    for (std::size_t scan = 1; scan < pc::SCAN_TABLE.size(); ++scan) {
        const pc::ScanEntry& entry = pc::SCAN_TABLE[scan];
        const std::array<std::pair<pc::KeyCode, VTermModifier>, 4> forms = {{
            {entry.normal, VTERM_MOD_NONE},
            {entry.shift, VTERM_MOD_SHIFT},
            {entry.ctrl, VTERM_MOD_CTRL},
            {entry.alt, VTERM_MOD_ALT},
        }};
        for (const auto& [code, modifier] : forms)
            if (code == key) return PressedKey{static_cast<std::uint8_t>(scan), modifier};
    }
    return std::nullopt;
}

// The terminal's name for the key of this scan code; VTERM_KEY_NONE for a character key.
VTermKey named_key(std::uint8_t scan) {
    switch (scan) {
        case 0x01: return VTERM_KEY_ESCAPE;
        case 0x0E: return VTERM_KEY_BACKSPACE;
        case 0x0F: return VTERM_KEY_TAB;
        case 0x1C: return VTERM_KEY_ENTER;
        case 0x47: return VTERM_KEY_HOME;
        case 0x48: return VTERM_KEY_UP;
        case 0x49: return VTERM_KEY_PAGEUP;
        case 0x4B: return VTERM_KEY_LEFT;
        case 0x4D: return VTERM_KEY_RIGHT;
        case 0x4F: return VTERM_KEY_END;
        case 0x50: return VTERM_KEY_DOWN;
        case 0x51: return VTERM_KEY_PAGEDOWN;
        case 0x52: return VTERM_KEY_INS;
        case 0x53: return VTERM_KEY_DEL;
        case 0x57: return static_cast<VTermKey>(VTERM_KEY_FUNCTION(11));
        case 0x58: return static_cast<VTermKey>(VTERM_KEY_FUNCTION(12));
        default:
            if (scan >= pc::scan::F1 && scan < pc::scan::F1 + 10)
                return static_cast<VTermKey>(VTERM_KEY_FUNCTION(scan - pc::scan::F1 + 1));
            return VTERM_KEY_NONE;
    }
}

// A keystroke with a character code: Enter, Backspace, Tab and Esc by name (so the
// program's modes apply), other control codes as they are, text as UTF-8.
void type_character(VTerm* terminal, std::uint8_t scan, std::uint8_t code, char32_t character) {
    bool plain_named_key = (scan == 0x1C && code == '\r') || (scan == 0x0E && code == '\b') ||
                           (scan == 0x0F && code == '\t') || (scan == 0x01 && code == 0x1B);
    if (plain_named_key) {
        vterm_keyboard_key(terminal, named_key(scan), VTERM_MOD_NONE);
        return;
    }
    if (code < 0x20 || code == DELETE_CHARACTER) {
        vterm_keyboard_unichar(terminal, code, VTERM_MOD_NONE);
        return;
    }
    // Without a character from the display, only ASCII is sure to be what it says.
    if (character == 0 && code < 0x80) character = code;
    if (character != 0) vterm_keyboard_unichar(terminal, character, VTERM_MOD_NONE);
}

}  // namespace

void type_key(VTerm* terminal, pc::KeyCode key, char32_t character) {
    if (key == 0) return;
    if (key == CTRL_2) {
        vterm_keyboard_unichar(terminal, 0, VTERM_MOD_NONE);
        return;
    }
    auto scan = static_cast<std::uint8_t>(key >> 8);
    auto code = static_cast<std::uint8_t>(key & 0xFF);
    // The grey keys of an enhanced keyboard: E0h in place of 00h.
    bool grey_key = code == 0xE0 && scan >= 0x47 && scan <= 0x53;
    if (code != 0 && !grey_key) {
        type_character(terminal, scan, code, character);
        return;
    }
    auto pressed = pressed_key(static_cast<pc::KeyCode>(key & 0xFF00));
    if (!pressed) return;
    VTermKey name = named_key(pressed->scan);
    if (name != VTERM_KEY_NONE) {
        vterm_keyboard_key(terminal, name, pressed->modifier);
        return;
    }
    // Alt with a letter, digit or sign: the terminal's ESC prefix.
    auto letter = static_cast<std::uint8_t>(pc::SCAN_TABLE[pressed->scan].normal & 0xFF);
    if (pressed->modifier == VTERM_MOD_ALT && letter > 0x20 && letter < DELETE_CHARACTER)
        vterm_keyboard_unichar(terminal, letter, VTERM_MOD_ALT);
}

}  // namespace host
