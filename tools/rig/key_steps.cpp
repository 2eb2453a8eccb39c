// Script keys and texts to keyboard events, through the PC's own key names.
#include "rig/key_steps.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "encoding/utf8.h"
#include "pc/code_page_437.h"
#include "pc/key_names.h"

namespace script_rig {
namespace {

// The code page 437 code of each character (ASCII as it is); nullopt when one is
// missing from the code page or the text is malformed.
std::optional<std::string> code_page_437(std::string_view text) {
    std::string codes;
    for (std::size_t at = 0; at < text.size();) {
        char32_t ch = 0;
        if (!encoding::next_code_point(text, at, ch)) return std::nullopt;
        auto code = ch < 0x80 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(ch)) : pc::unicode_to_cp437(ch);
        if (!code) return std::nullopt;
        codes += static_cast<char>(*code);
    }
    return codes;
}

}  // namespace

std::vector<Step> key_steps(std::string_view name) {
    if (auto press = pc::parse_key_name(name)) return pc::key_press_steps(*press);
    auto codes = code_page_437(name);
    if (!codes || codes->size() != 1) throw std::invalid_argument("unknown key name '" + std::string(name) + "'");
    return pc::character_steps(static_cast<std::uint8_t>((*codes)[0]));
}

std::vector<Step> type_steps(std::string_view text) {
    auto codes = code_page_437(text);
    if (!codes) throw std::invalid_argument("'" + std::string(text) + "' holds a character outside code page 437");
    std::vector<Step> steps;
    for (char c : *codes) {
        auto more = pc::character_steps(static_cast<std::uint8_t>(c));
        steps.insert(steps.end(), more.begin(), more.end());
    }
    return steps;
}

}  // namespace script_rig
