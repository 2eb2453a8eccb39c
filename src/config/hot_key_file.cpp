// The hot-key file: its records, and the banner lines printed while it is read.
#include "config/hot_key_file.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "config/message_file.h"
#include "config/text_fields.h"
#include "program/machine.h"

namespace config {
namespace {

constexpr std::int16_t MSG_POPUP_KEY_IS = 57;
constexpr std::int16_t MSG_NO_HOT_KEY_FILE = 56;

// An offset at or past the end gives an empty field, and substr clips the width at the end, so 6
// bytes, offset 4, width 4 give 2 bytes.
std::string_view field(std::string_view bytes, int offset, int width) {
    auto at = static_cast<std::size_t>(offset);
    if (at >= bytes.size()) return {};
    return bytes.substr(at, static_cast<std::size_t>(width));
}

// The banner lines printed after each record, the label in place of %s.
void print_banner_line(Program& p, int index, std::string_view label) {
    // Index 0 prints message 57 and then the label, indexes 1 and 2 use fixed text, and any other
    // index prints the accent lines.
    pc::Pc& machine = machine_of(p);
    std::string key(label);
    switch (index) {
        case 0:
            show_message(p, MSG_POPUP_KEY_IS, 0, 0, MSG_TO_STDOUT, 0);
            machine.write_stdout(key + "\n\n");
            break;
        case 1: machine.write_stdout(" To change setup please press " + key + "\n\n"); break;
        case 2: machine.write_stdout(" To remove from memory please press " + key + "\n\n"); break;
        default:
            machine.write_stdout(" To change an accent or to change to/from a Russian keyboard\n");
            machine.write_stdout(" please press " + key + "\n\n");
            break;
    }
}

// What each record's key is for, as the refusal of a record names it.
constexpr const char* KEY_ROLES[HOT_KEY_COUNT] = {"pop-up", "setup", "removal", "accent"};

// Ends start-up on a record that names no key: every key typed would open a window.
[[noreturn]] void refuse_record(Program& p, pc::FileHandle file, int index) {
    pc::Pc& machine = machine_of(p);
    // Closed before terminate, which does not return here, so ending start-up leaves the file
    // closed.
    machine.dos().close(file);
    machine.write_stdout("\n\n Error: the " + std::string(KEY_ROLES[index]) + " key in \"" +
                         std::string(slot_text(config_of(p).files.kys_path)) +
                         "\" is no key (shift mask 0, scan code 0): the file is damaged \n\n\n");
    machine.terminate(1);
}

// The index must lie from 0 to HOT_KEY_COUNT - 1, and the order matches the records' order in the
// file.
HotKey& slot(HotKeys& keys, int index) {
    HotKey* slots[HOT_KEY_COUNT] = {&keys.popup_key, &keys.setup_key, &keys.remove_key, &keys.accent_key};
    return *slots[index];
}

}  // namespace

HotKeyRecord parse_hot_key_record(std::string_view bytes) {
    HotKeyRecord record;
    // Both numbers are cast to 16 bits; a field beyond a short record is parsed from an empty
    // view.
    record.key.shift_mask = static_cast<std::uint16_t>(parse_number(field(bytes, SHIFT_MASK_FIELD, SHIFT_MASK_WIDTH)));
    record.key.scan_code = static_cast<std::uint16_t>(parse_number(field(bytes, SCAN_CODE_FIELD, SCAN_CODE_WIDTH)));
    std::string_view label = field(bytes, LABEL_FIELD, LABEL_WIDTH);
    std::copy(label.begin(), label.end(), record.label.begin());
    return record;
}

std::string format_hot_key_record(HotKey key, std::string_view label) {
    // Each number is taken modulo 10000 to fit its 4 characters, so a shift mask of 12345 is
    // written as "2345" and 7 as "   7"; the label is then padded with blanks to the record size.
    if (label.size() > static_cast<std::size_t>(LABEL_WIDTH)) throw std::invalid_argument("hot-key label too long");
    char numbers[SHIFT_MASK_WIDTH + SCAN_CODE_WIDTH + 1];
    std::snprintf(numbers, sizeof numbers, "%4u%4u", unsigned{key.shift_mask} % 10000u,
                  unsigned{key.scan_code} % 10000u);
    std::string record(numbers);
    record += label;
    record.resize(HOT_KEY_RECORD_SIZE, ' ');
    return record;
}

void read_hot_keys(Program& p) {
    pc::Pc& machine = machine_of(p);
    pc::DosFiles& dos = machine.dos();
    pc::FileHandle file = dos.open(slot_text(config_of(p).files.kys_path), pc::OpenMode::read, true);
    // A missing file prints two blank lines and message 56 followed by three newlines, then ends
    // start-up.
    if (file == pc::INVALID_HANDLE) {
        machine.write_stdout("\n\n");
        show_message(p, MSG_NO_HOT_KEY_FILE, 0, 0, MSG_TO_STDOUT, 3);
        machine.terminate(1);
    }
    for (int i = 0; i < HOT_KEY_COUNT; ++i) {
        char bytes[HOT_KEY_RECORD_SIZE] = {};
        std::int32_t got = dos.read(file, bytes, HOT_KEY_RECORD_SIZE);
        // Only the bytes actually read are parsed, so a short read, or a failed one that returns a
        // negative count, yields a shorter or empty record.
        HotKeyRecord record = parse_hot_key_record({bytes, static_cast<std::size_t>(std::max(got, 0))});
        // Checked before storing, so a refused record leaves its key out of the configuration,
        // while earlier keys stay stored.
        if (!names_a_key(record.key)) refuse_record(p, file, i);
        slot(config_of(p).hot_keys, i) = record.key;
        // Each banner line is printed right after its record is read, so the output interleaves
        // with the reading.
        print_banner_line(p, i, record.label.data());
    }
    dos.close(file);
    // Set only after all four records have been accepted.
    config_of(p).hot_keys.auto_key_scan = AUTO_KEY_SCAN;
}

}  // namespace config
