// Hot keys in their order of precedence, and what happens to the keyboard event.
#include <gtest/gtest.h>

#include <string>

#include "resident/hot_key_match.h"
#include "support/rig.h"

namespace {

// Selects which one of dict_mode, auto_mode and text_mode a case turns on; NONE leaves all three
// off.
enum Mode { NONE, DICT, AUTO, TEXT };

constexpr std::uint8_t SPACE = 0x39, A_KEY = 0x1E, F8 = 66, F9 = 67, F10 = 68;
// Shift flags 6 (Ctrl with left Shift) and scan code 0: the table matches this key by its flags
// alone, both with scan code 0 and with A held and flags 07h.
constexpr config::HotKey LSHIFT_CTRL{6, 0};
constexpr config::HotKey CTRL_ALONE{4, 0};

struct Case {
    const char* name;
    Mode mode;
    config::HotKey popup_key;
    std::uint8_t shift_flags;
    std::uint8_t scan_code;
    bool popup_active;
    bool pending;  // a request waits already
    // What comes out: consumed, then popup_request, remove, setup, accent, auto.
    std::string expected;
};

// Gives each case's name in the test output instead of a byte dump.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MatchHotKey : public testing::TestWithParam<Case> {};

// The hot keys go in as the pop-up key, then Ctrl with F9, F10 and F8 for setup, remove and
// accent, then Space for the automatic request. The table shows a pop-up key of Ctrl alone winning
// over Ctrl-F10, and Space never consumed.
TEST_P(MatchHotKey, SetsTheRequestsOfTheFirstKeyThatApplies) {
    const Case& c = GetParam();
    rig::Rig rig(rig::Drive::empty);
    Program& p = rig.program;
    p.config.dict_mode = c.mode == DICT;
    p.config.auto_mode = c.mode == AUTO;
    p.config.text_mode = c.mode == TEXT;
    p.config.hot_keys = {c.popup_key, {4, F9}, {4, F10}, {4, F8}, SPACE};
    p.resident.popup_active = c.popup_active;
    // With a request already waiting, any key is consumed, including the release code 9Eh, and the
    // request stays set.
    p.resident.popup_request = c.pending;
    // The table's results depend on these flags, so they go into the BIOS data area before
    // match_hot_key runs.
    rig.pc.memory.write_byte(pc::BDA_KEYBOARD_FLAGS, c.shift_flags);
    std::uint16_t consumed = resident::match_hot_key(p, c.scan_code);
    const resident::Resident& r = p.resident;
    // All six results go into one string, so a failing case shows them together, in the order of
    // the expected column.
    std::string got = std::to_string(consumed != 0) + " " + std::to_string(r.popup_request) + " " +
                      std::to_string(r.remove_request) + " " + std::to_string(r.setup_request) + " " +
                      std::to_string(r.accent_request) + " " + std::to_string(p.popup.auto_request);
    EXPECT_EQ(got, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MatchHotKey, testing::Values(
    //   name                      mode  popup key    flags scan   active pending  consumed request rm su ac au
    Case{"popup_key_from_timer",   DICT, LSHIFT_CTRL, 0x06, 0,     false, false, "1 1 0 0 0 0"},
    Case{"popup_key_any_key_held", DICT, LSHIFT_CTRL, 0x07, A_KEY, false, false, "1 1 0 0 0 0"},
    Case{"popup_key_in_text_mode", TEXT, LSHIFT_CTRL, 0x06, 0,     false, false, "1 1 0 0 0 0"},
    Case{"popup_key_modes_off",    NONE, LSHIFT_CTRL, 0x06, 0,     false, false, "0 0 0 0 0 0"},
    Case{"popup_key_in_auto_mode", AUTO, LSHIFT_CTRL, 0x06, 0,     false, false, "0 0 0 0 0 0"},
    Case{"popup_key_during_popup", DICT, LSHIFT_CTRL, 0x06, 0,     true,  false, "0 0 0 0 0 0"},
    Case{"popup_before_remove",    DICT, CTRL_ALONE,  0x04, F10,   false, false, "1 1 0 0 0 0"},
    Case{"space_in_auto_mode",     AUTO, LSHIFT_CTRL, 0x00, SPACE, false, false, "0 1 0 0 0 1"},
    Case{"space_whatever_shift",   AUTO, CTRL_ALONE,  0x04, SPACE, false, false, "0 1 0 0 0 1"},
    Case{"space_during_popup",     AUTO, LSHIFT_CTRL, 0x00, SPACE, true,  false, "0 0 0 0 0 1"},
    Case{"space_while_pending",    AUTO, LSHIFT_CTRL, 0x00, SPACE, false, true,  "0 1 0 0 0 1"},
    Case{"space_in_dict_mode",     DICT, LSHIFT_CTRL, 0x00, SPACE, false, false, "0 0 0 0 0 0"},
    Case{"remove_key",             NONE, LSHIFT_CTRL, 0x04, F10,   false, false, "1 1 1 0 0 0"},
    Case{"setup_key",              DICT, LSHIFT_CTRL, 0x04, F9,    false, false, "1 1 0 1 0 0"},
    Case{"accent_key",             AUTO, LSHIFT_CTRL, 0x04, F8,    false, false, "1 1 0 0 1 0"},
    Case{"setup_key_during_popup", DICT, LSHIFT_CTRL, 0x04, F9,    true,  false, "0 0 0 1 0 0"},
    Case{"setup_key_without_ctrl", DICT, LSHIFT_CTRL, 0x00, F9,    false, false, "0 0 0 0 0 0"},
    Case{"any_key_while_pending",  DICT, LSHIFT_CTRL, 0x00, A_KEY, false, true,  "1 1 0 0 0 0"},
    Case{"release_while_pending",  DICT, LSHIFT_CTRL, 0x00, 0x9E,  false, true,  "1 1 0 0 0 0"},
    Case{"any_key_when_idle",      DICT, LSHIFT_CTRL, 0x00, A_KEY, false, false, "0 0 0 0 0 0"}
), [](const testing::TestParamInfo<Case>& param_info) { return std::string(param_info.param.name); });
// clang-format on

}  // namespace
