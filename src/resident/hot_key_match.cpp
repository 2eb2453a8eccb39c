// The hot keys in their order of precedence.
#include "resident/hot_key_match.h"

#include "pc/pc.h"
#include "program/program.h"
#include "resident/popup_phase.h"

namespace resident {
namespace {

bool matches(const config::HotKey& key, std::uint8_t shift_flags, std::uint8_t scan_code) {
    return (shift_flags & key.shift_mask) == key.shift_mask && (key.scan_code == 0 || key.scan_code == scan_code);
}

// Asks for a pop-up unless one runs; the request is what the keystroke's fate hangs on.
std::uint16_t fire(Resident& r) {
    r.popup_request = next_phase(phase_of(r), Occasion::hot_key, {}).next == Phase::pending ? 1 : 0;
    return r.popup_request;
}

}  // namespace

std::uint16_t match_hot_key(Program& p, std::uint8_t scan_code) {
    const config::Config& c = config::config_of(p);
    const config::HotKeys& keys = c.hot_keys;
    Resident& r = resident_of(p);
    const std::uint8_t flags = machine_of(p).memory.read_byte(pc::BDA_KEYBOARD_FLAGS);
    if ((c.dict_mode || c.text_mode) && matches(keys.popup_key, flags, scan_code)) return fire(r);
    if (c.auto_mode && scan_code == keys.auto_key_scan) {
        popup::popup_of(p).auto_request = 1;
        fire(r);
        return 0;  // the Space still reaches the application
    }
    if (matches(keys.remove_key, flags, scan_code)) {
        r.remove_request = 1;
        return fire(r);
    }
    if (matches(keys.setup_key, flags, scan_code)) {
        r.setup_request = 1;
        return fire(r);
    }
    if (matches(keys.accent_key, flags, scan_code)) {
        r.accent_request = 1;
        return fire(r);
    }
    return r.popup_request;
}

}  // namespace resident
