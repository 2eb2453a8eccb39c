// Script keys and texts to keyboard events, through the PC's own key names.
#include "rig/key_steps.h"

#include <stdexcept>
#include <string>

#include "import/utf8.h"
#include "pc/code_page_437.h"
#include "pc/key_names.h"

namespace script_rig {
namespace {

bool is_modifier(std::uint8_t scan_code) {
    return scan_code == pc::scan::LEFT_SHIFT || scan_code == pc::scan::RIGHT_SHIFT ||
           scan_code == pc::scan::CTRL || scan_code == pc::scan::ALT;
}

std::uint8_t break_code(std::uint8_t scan_code) { return static_cast<std::uint8_t>(scan_code | pc::RELEASE_BIT); }

std::vector<Step> as_steps(const std::vector<pc::Event>& events) {
    std::vector<Step> steps;
    for (const pc::Event& e : events) steps.push_back({e, std::nullopt});
    return steps;
}

// Every modifier down, one tick, every modifier up in the reverse order.
std::vector<Step> held_for_a_tick(const pc::KeyPress& chord) {
    std::vector<std::uint8_t> keys = chord.modifiers;
    keys.push_back(chord.scan);
    std::vector<Step> steps;
    for (std::uint8_t k : keys) steps.push_back({pc::Event::key(k), std::nullopt});
    steps.push_back({pc::Event::tick(), std::nullopt});
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) steps.push_back({pc::Event::key(break_code(*k)), std::nullopt});
    return steps;
}

std::vector<Step> alt_typed(std::uint8_t code) {
    return {{pc::Event::key(pc::scan::ALT), std::nullopt},
            {pc::Event::key(break_code(pc::scan::ALT)), pc::KeyCode{code}}};
}

std::vector<Step> char_steps(std::uint8_t code) {
    if (code < 0x80) {
        if (auto press = pc::key_for_char(static_cast<char>(code))) return as_steps(pc::press_events(*press));
    }
    return alt_typed(code);
}

// The code page 437 code of each character (ASCII as it is); nullopt when one is
// missing from the code page or the text is malformed.
std::optional<std::string> code_page_437(std::string_view text) {
    std::string codes;
    for (std::size_t at = 0; at < text.size();) {
        char32_t ch = 0;
        if (!dict_import::next_code_point(text, at, ch)) return std::nullopt;
        auto code = ch < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch)) : pc::unicode_to_cp437(ch);
        if (!code) return std::nullopt;
        codes += static_cast<char>(*code);
    }
    return codes;
}

}  // namespace

std::vector<Step> key_steps(std::string_view name) {
    if (auto press = pc::parse_key_name(name)) {
        if (is_modifier(press->scan)) return held_for_a_tick(*press);
        return as_steps(pc::press_events(*press));
    }
    auto codes = code_page_437(name);
    if (!codes || codes->size() != 1) throw std::invalid_argument("unknown key name '" + std::string(name) + "'");
    return char_steps(static_cast<std::uint8_t>((*codes)[0]));
}

std::vector<Step> type_steps(std::string_view text) {
    auto codes = code_page_437(text);
    if (!codes) throw std::invalid_argument("'" + std::string(text) + "' holds a character outside code page 437");
    std::vector<Step> steps;
    for (char c : *codes) {
        auto more = char_steps(static_cast<std::uint8_t>(c));
        steps.insert(steps.end(), more.begin(), more.end());
    }
    return steps;
}

}  // namespace script_rig
