// Naming decoded keys as the PC's key names.
#include "terminal/key_stroke.h"

#include "pc/key_names.h"
#include "pc/scan_codes.h"

namespace terminal {
namespace {

bool is_printable_ascii(char32_t ch) { return ch >= 0x20 && ch < 0x7F; }

}  // namespace

// For example, 6 minus one is 5, which is Shift and Ctrl. 9 minus one is 8, which has none of the
// known bits and so gives no modifiers.
unsigned modifiers_of_parameter(unsigned parameter) { return parameter <= 1 ? 0 : (parameter - 1) & modifier::KNOWN; }

TerminalKey named(const KeyStroke& stroke) {
    TerminalKey key{stroke.kind, stroke.length, {}, stroke.text};
    // Text and dropped strokes keep an empty name; only key strokes get a name.
    if (stroke.kind == TerminalKey::Kind::text || stroke.kind == TerminalKey::Kind::dropped) return key;
    if (stroke.modifiers & modifier::SHIFT) key.key_name += "Shift+";
    if (stroke.modifiers & modifier::CTRL) key.key_name += "Ctrl+";
    if (stroke.modifiers & modifier::ALT) key.key_name += "Alt+";
    key.key_name += stroke.key;
    return key;
}

std::optional<std::string> unshifted_key_name(char32_t ch) {
    if (!is_printable_ascii(ch)) return std::nullopt;
    auto press = pc::key_for_char(static_cast<char>(ch));
    if (!press) return std::nullopt;
    // The low byte of the key's unshifted entry is the character it types without Shift.
    auto unshifted = static_cast<char>(pc::SCAN_TABLE[press->scan].normal & 0xFF);
    if (unshifted == ' ') return "Space";
    return std::string(1, unshifted);
}

bool needs_shift(char32_t ch) {
    if (!is_printable_ascii(ch)) return false;
    auto press = pc::key_for_char(static_cast<char>(ch));
    // Any modifier that key_for_char reports for the character counts as needing Shift.
    return press && !press->modifiers.empty();
}

}  // namespace terminal
