// The hot-key file dravimol.kys: four fixed-width records read once at start-up.
// This module owns the record layout; the program, the data builder and the fuzz
// entry all read and write records through it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/config_state.h"

struct Program;

namespace config {

constexpr int HOT_KEY_COUNT = 4;
constexpr int HOT_KEY_RECORD_SIZE = 39;
constexpr int HOT_KEY_FILE_SIZE = HOT_KEY_COUNT * HOT_KEY_RECORD_SIZE;
// Fields of a record: offset and width in bytes.
constexpr int SHIFT_MASK_FIELD = 0, SHIFT_MASK_WIDTH = 4;  // decimal text
constexpr int SCAN_CODE_FIELD = 4, SCAN_CODE_WIDTH = 4;    // decimal text
constexpr int LABEL_FIELD = 8, LABEL_WIDTH = 31;           // text for people

// The Space bar's make code: the key that fires the automatic mode.
constexpr std::uint8_t AUTO_KEY_SCAN = 0x39;

// A record as read: the key and its label, always terminated.
struct HotKeyRecord {
    HotKey key;
    std::array<char, HOT_KEY_LABEL_SIZE> label{};
};

// A record with no shift flag and no scan code names no key: the matcher would take
// every key for it. It is what an empty or garbled record gives.
constexpr bool names_a_key(HotKey key) { return key.shift_mask != 0 || key.scan_code != 0; }

// One record from the bytes a text-mode read gave for it; a short record reads as if
// the missing bytes were never there (empty fields give 0, the label stops early).
HotKeyRecord parse_hot_key_record(std::string_view bytes);

// The 39 bytes of a record: the numbers right-aligned, the label blank-padded. The
// label must fit its 31 bytes.
std::string format_hot_key_record(HotKey key, std::string_view label);

// Reads the four hot keys, printing the banner line of each as it is read, and sets
// the automatic mode's key; ends the program with exit code 1 when the file is missing
// or a record names no key.
void read_hot_keys(Program& p);

}  // namespace config
