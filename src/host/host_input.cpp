// The terminal's bytes to the machine's keys.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include <unistd.h>

#include "config/config_state.h"
#include "host/host.h"
#include "pc/bios_data.h"
#include "pc/key_names.h"
#include "pc/scan_codes.h"
#include "program/program.h"

namespace host {
namespace {

// The pop-up key's chord: its shift keys, and its key unless it is made of shift keys alone.
pc::KeyPress hot_key_press(const config::HotKey& key) {
    static constexpr struct {
        std::uint16_t mask;
        std::uint8_t scan;
    } SHIFTS[] = {{pc::shift_bits::LEFT_SHIFT, pc::scan::LEFT_SHIFT},
                  {pc::shift_bits::RIGHT_SHIFT, pc::scan::RIGHT_SHIFT},
                  {pc::shift_bits::CTRL, pc::scan::CTRL},
                  {pc::shift_bits::ALT, pc::scan::ALT}};
    pc::KeyPress press;
    for (const auto& s : SHIFTS)
        if (key.shift_mask & s.mask) press.modifiers.push_back(s.scan);
    press.scan = static_cast<std::uint8_t>(key.scan_code);
    if (press.scan == 0 && !press.modifiers.empty()) {
        press.scan = press.modifiers.back();
        press.modifiers.pop_back();
    }
    return press;
}

// A terminal sends Alt with a key as ESC before the key. The PC keyboard gives no
// keystroke for Alt with Esc or with most punctuation, so such a pair is what it
// also is on a terminal: Esc and the key, typed fast (vim's Esc then ":wq", say).
// The key without its Alt then; nothing for a key Alt makes a keystroke of.
std::optional<pc::KeyPress> escape_then_key(const terminal::TerminalKey& key) {
    if (key.kind != terminal::TerminalKey::Kind::key) return std::nullopt;
    auto press = pc::parse_key_name(key.key_name);
    if (!press || press->scan >= pc::SCAN_TABLE_SIZE || pc::SCAN_TABLE[press->scan].alt != 0) return std::nullopt;
    auto& held = press->modifiers;
    auto alt = std::find(held.begin(), held.end(), pc::scan::ALT);
    if (alt == held.end() || std::find(held.begin(), held.end(), pc::scan::CTRL) != held.end()) return std::nullopt;
    held.erase(alt);
    return press;
}

}  // namespace

pc::KeyPress Host::popup_key_press() const { return hot_key_press(config::config_of(program_).hot_keys.popup_key); }

void Host::read_terminal() {
    char bytes[4096];
    ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        input_ended_ = true;
        return read_terminal_done();
    }
    pending_.append(bytes, static_cast<std::size_t>(n));
    decode(true);
}

void Host::read_terminal_done() { decode(false); }

void Host::decode(bool more_may_come) {
    while (auto key = terminal::decode_terminal_key(pending_, more_may_come)) {
        pending_.erase(0, key->length);
        queue_key(*key);
    }
}

void Host::queue_key(const terminal::TerminalKey& key) {
    if (key.kind == terminal::TerminalKey::Kind::keyboard_protocol) {
        keyboard_protocol_ = true;
        return;
    }
    if (pointing_) return point_key_typed(key);
    bool named = key.kind == terminal::TerminalKey::Kind::key;
    if (child_ && named && key.key_name == options_.point_key && resident() && !frozen()) return start_pointing();
    if (child_ && named && key.key_name == options_.popup_fallback_key)
        return input_.push_steps(pc::key_press_steps(popup_key_press()));
    if (auto press = escape_then_key(key)) {
        input_.push_steps(pc::key_press_steps(pc::KeyPress{{}, pc::scan::ESC}));
        return input_.push_steps(pc::key_press_steps(*press));
    }
    input_.push_key(key, [this](char32_t ch) { return codes_.code_for(ch); });
}

}  // namespace host
