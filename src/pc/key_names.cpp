// Key names and characters to scan-code sequences.
#include "pc/key_names.h"

#include <array>
#include <string>

#include "pc/scan_codes.h"

namespace pc {
namespace {

// One row of the name table: the exact, case-sensitive name and the make code it stands for.
// Several names can share a code, as "Shift" and "LShift" both give 2Ah.
struct NamedKey {
    std::string_view name;
    std::uint8_t scan;
};

// clang-format off
constexpr std::array NAMED_KEYS = {
    //        name             scan
    NamedKey{"Esc",        0x01}, NamedKey{"Backspace",  0x0E}, NamedKey{"Tab",   0x0F},
    NamedKey{"Enter",      0x1C}, NamedKey{"Ctrl",       0x1D}, NamedKey{"Shift", 0x2A},
    NamedKey{"LShift",     0x2A}, NamedKey{"RShift",     0x36}, NamedKey{"Alt",   0x38},
    NamedKey{"Space",      0x39}, NamedKey{"CapsLock",   0x3A}, NamedKey{"F1",    0x3B},
    NamedKey{"F2",         0x3C}, NamedKey{"F3",         0x3D}, NamedKey{"F4",    0x3E},
    NamedKey{"F5",         0x3F}, NamedKey{"F6",         0x40}, NamedKey{"F7",    0x41},
    NamedKey{"F8",         0x42}, NamedKey{"F9",         0x43}, NamedKey{"F10",   0x44},
    NamedKey{"NumLock",    0x45}, NamedKey{"ScrollLock", 0x46}, NamedKey{"Home",  0x47},
    NamedKey{"Up",         0x48}, NamedKey{"PgUp",       0x49}, NamedKey{"Left",  0x4B},
    NamedKey{"Right",      0x4D}, NamedKey{"End",        0x4F}, NamedKey{"Down",  0x50},
    NamedKey{"PgDn",       0x51}, NamedKey{"Ins",        0x52}, NamedKey{"Del",   0x53},
    NamedKey{"F11",        0x57}, NamedKey{"F12",        0x58},
};
// clang-format on

bool is_modifier(std::uint8_t scan_code) {
    // Only these four codes may stand before a '+' in a key name; CapsLock, NumLock and the rest
    // are keys, not modifiers.
    return scan_code == scan::CTRL || scan_code == scan::LEFT_SHIFT || scan_code == scan::RIGHT_SHIFT ||
           scan_code == scan::ALT;
}

// Linear search that returns the first row whose name matches exactly, so "esc" or "ENTER" finds
// nothing.
std::optional<std::uint8_t> named_scan(std::string_view name) {
    for (const NamedKey& k : NAMED_KEYS)
        if (k.name == name) return k.scan;
    return std::nullopt;
}

}  // namespace

std::optional<KeyPress> key_for_char(char c) {
    // The unshifted column is searched first, from scan code 1 upward, so the lowest scan code
    // whose unshifted keystroke has this character in its low byte wins. Row 0 is never looked at.
    for (std::uint8_t s = 1; s < SCAN_TABLE.size(); ++s) {
        // The nonzero test skips keys that give no keystroke alone, so a zero row cannot match a
        // NUL character.
        if ((SCAN_TABLE[s].normal & 0xFF) == static_cast<std::uint8_t>(c) && SCAN_TABLE[s].normal != 0)
            return KeyPress{{}, s};
    }
    // The shifted column is only tried when no unshifted key types the character, and the press
    // then carries Left Shift. A character found in both columns therefore comes back without
    // Shift.
    for (std::uint8_t s = 1; s < SCAN_TABLE.size(); ++s) {
        if ((SCAN_TABLE[s].shift & 0xFF) == static_cast<std::uint8_t>(c) && SCAN_TABLE[s].shift != 0)
            return KeyPress{{scan::LEFT_SHIFT}, s};
    }
    // Nothing when neither the unshifted nor the shifted column of any row holds the character.
    return std::nullopt;
}

std::optional<KeyPress> parse_key_name(std::string_view name) {
    KeyPress press;
    while (true) {
        // The search for '+' starts at index 1, so a leading '+' is the key itself. "+" is a
        // one-character name, and "Ctrl++" gives Ctrl, then the remaining "+".
        std::size_t plus = name.find('+', 1);
        if (plus == std::string_view::npos) break;
        auto modifier = named_scan(name.substr(0, plus));
        // Every part before the last '+' must name one of the four modifiers, so "F1+a" or "Foo+a"
        // fails the whole name.
        if (!modifier || !is_modifier(*modifier)) return std::nullopt;
        press.modifiers.push_back(*modifier);
        name.remove_prefix(plus + 1);
    }
    // A table name is tried before the single-character case. A modifier named alone ends here
    // with its own code as the key, e.g. "Alt" gives scan 38h and no modifiers.
    if (auto s = named_scan(name)) {
        press.scan = *s;
        return press;
    }
    if (name.size() == 1) {
        auto key = key_for_char(name[0]);
        if (!key) return std::nullopt;
        // Modifiers from the name come first, then Shift when the character needs it. Nothing is
        // deduplicated, so "Shift+" a shifted character lists 2Ah twice.
        press.modifiers.insert(press.modifiers.end(), key->modifiers.begin(), key->modifiers.end());
        press.scan = key->scan;
        return press;
    }
    // Longer names not in the table give nothing.
    return std::nullopt;
}

// Releases mirror the presses. "Ctrl+Shift+F2" gives 1Dh, 2Ah, 3Ch, BCh, AAh, 9Dh.
std::vector<Event> press_events(const KeyPress& press) {
    std::vector<Event> events;
    for (std::uint8_t m : press.modifiers) events.push_back(Event::key(m));
    // A press with scan 0, the default, gives only the modifiers down and up.
    if (press.scan != 0) {
        events.push_back(Event::key(press.scan));
        events.push_back(Event::key(static_cast<std::uint8_t>(press.scan | RELEASE_BIT)));
    }
    for (auto it = press.modifiers.rbegin(); it != press.modifiers.rend(); ++it)
        events.push_back(Event::key(static_cast<std::uint8_t>(*it | RELEASE_BIT)));
    return events;
}

}  // namespace pc
