// What a decoded terminal key becomes on the emulated PC's keyboard.
#include "terminal/terminal_input.h"

namespace terminal {
namespace {

// The make or break code of one named key, alone.
std::vector<pc::Step> one_code(const std::string& key_name, bool release) {
    auto press = pc::parse_key_name(key_name);
    if (!press || press->scan == 0) return {};
    auto code = static_cast<std::uint8_t>(release ? press->scan | pc::RELEASE_BIT : press->scan);
    return {{pc::Event::key(code), std::nullopt}};
}

}  // namespace

std::vector<pc::Step> key_steps_of(const TerminalKey& key, const CodeForCharacter& code_for) {
    switch (key.kind) {
        case TerminalKey::Kind::key:
            if (auto press = pc::parse_key_name(key.key_name)) return pc::key_press_steps(*press);
            return {};
        case TerminalKey::Kind::press: return one_code(key.key_name, false);
        case TerminalKey::Kind::release: return one_code(key.key_name, true);
        case TerminalKey::Kind::text:
            // Never the key of an ASCII character: a national letter shares its code.
            if (auto code = code_for(key.text)) return pc::alt_typed_steps(*code);
            return {};
        case TerminalKey::Kind::dropped:
        case TerminalKey::Kind::keyboard_protocol: break;
    }
    return {};
}

}  // namespace terminal
