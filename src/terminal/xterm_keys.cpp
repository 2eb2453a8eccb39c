// Tables of xterm's key sequences.
#include "terminal/xterm_keys.h"

#include <array>
#include <cstdint>

namespace terminal {
namespace {

struct FinalKey {
    char final;
    std::string_view key;
};

struct NumberedKey {
    std::uint32_t number;
    std::string_view key;
};

// clang-format off
// CSI 1;m X and SS3 X
constexpr std::array FINAL_KEYS = {
    //       final key
    FinalKey{'A', "Up"},   FinalKey{'B', "Down"}, FinalKey{'C', "Right"}, FinalKey{'D', "Left"},
    FinalKey{'H', "Home"}, FinalKey{'F', "End"},  FinalKey{'P', "F1"},    FinalKey{'Q', "F2"},
    FinalKey{'R', "F3"},   FinalKey{'S', "F4"},
};

// CSI n;m ~
constexpr std::array NUMBERED_KEYS = {
    //          n   key
    NumberedKey{ 1, "Home"}, NumberedKey{ 2, "Ins"},  NumberedKey{ 3, "Del"},  NumberedKey{ 4, "End"},
    NumberedKey{ 5, "PgUp"}, NumberedKey{ 6, "PgDn"}, NumberedKey{ 7, "Home"}, NumberedKey{ 8, "End"},
    NumberedKey{11, "F1"},   NumberedKey{12, "F2"},   NumberedKey{13, "F3"},   NumberedKey{14, "F4"},
    NumberedKey{15, "F5"},   NumberedKey{17, "F6"},   NumberedKey{18, "F7"},   NumberedKey{19, "F8"},
    NumberedKey{20, "F9"},   NumberedKey{21, "F10"},  NumberedKey{23, "F11"},  NumberedKey{24, "F12"},
};
// clang-format on

constexpr std::uint32_t KITTY_PRESS = 1, KITTY_REPEAT = 2, KITTY_RELEASE = 3;
constexpr std::uint32_t F3_ROW = 1;  // CSI 1;m R is F3; any other CSI r;c R reports the cursor

std::string_view final_key(char final) {
    for (const FinalKey& k : FINAL_KEYS)
        if (k.final == final) return k.key;
    return {};
}

std::string_view numbered_key(std::uint32_t number) {
    for (const NumberedKey& k : NUMBERED_KEYS)
        if (k.number == number) return k.key;
    return {};
}

// A key with the modifier parameter: a whole stroke with those modifiers held, or,
// with a kitty event type, the key alone going down or up.
KeyStroke with_modifier_parameter(const ControlSequence& seq, std::string_view key) {
    if (key.empty()) return KeyStroke::dropped(seq.length);
    std::uint32_t event = seq.at(1, 1, 0);
    if (event == KITTY_PRESS || event == KITTY_REPEAT)
        return {TerminalKey::Kind::press, seq.length, 0, std::string(key), 0};
    if (event == KITTY_RELEASE) return {TerminalKey::Kind::release, seq.length, 0, std::string(key), 0};
    if (event != 0) return KeyStroke::dropped(seq.length);
    return KeyStroke::stroke(seq.length, std::string(key), modifiers_of_parameter(seq.at(1, 0, 1)));
}

}  // namespace

KeyStroke xterm_key(const ControlSequence& seq) {
    if (seq.marker != 0 || seq.intermediates) return KeyStroke::dropped(seq.length);  // a terminal's report
    switch (seq.final) {
        case '~': return with_modifier_parameter(seq, numbered_key(seq.at(0, 0, 0)));
        case 'Z': return KeyStroke::stroke(seq.length, "Tab", modifier::SHIFT);
        case 'R':
            if (seq.at(0, 0, 0) != F3_ROW || seq.parameters.size() != 2) return KeyStroke::dropped(seq.length);
            break;
        default: break;
    }
    return with_modifier_parameter(seq, final_key(seq.final));
}

KeyStroke ss3_key(char final) {
    std::string_view key = final_key(final);
    if (key.empty()) return KeyStroke::dropped(3);
    return KeyStroke::stroke(3, std::string(key));
}

KeyStroke linux_console_key(char final) {
    constexpr std::array<std::string_view, 5> KEYS = {"F1", "F2", "F3", "F4", "F5"};
    if (final < 'A' || final > 'E') return KeyStroke::dropped(4);
    return KeyStroke::stroke(4, std::string(KEYS[static_cast<std::size_t>(final - 'A')]));
}

}  // namespace terminal
