// The hot-key file: its records, the delivered file, and reading it at start-up with
// the banner lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/hot_key_file.h"
#include "config/install_directory.h"
#include "program/program.h"
#include "support/rig.h"

namespace {

// One hot-key record as read back: the shift mask, scan code and label it must yield.
struct RecordCase {
    const char* name;
    std::string bytes;  // as a text-mode read gives them
    std::uint16_t shift_mask;
    std::uint16_t scan_code;
    std::string label;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class HotKeyRecords : public testing::TestWithParam<RecordCase> {};

// Each number is read from its own four bytes, skipping leading whitespace and taking a sign, up
// to the first non-digit. " 4x9" gives 4 and "  67" gives 67. Letters give 0, and "  -1" wraps to
// 0xFFFF. The label is everything from byte 8, stopping at a 0 byte.
TEST_P(HotKeyRecords, GiveMaskScanCodeAndLabel) {
    const RecordCase& c = GetParam();
    config::HotKeyRecord record = config::parse_hot_key_record(c.bytes);
    EXPECT_EQ(record.key.shift_mask, c.shift_mask);
    EXPECT_EQ(record.key.scan_code, c.scan_code);
    EXPECT_EQ(std::string(record.label.data()), c.label);
    // The label's last element is 0 even when a 31-character label like ALT_F1 fills the record.
    EXPECT_EQ(record.label.back(), '\0');
}

// 31 characters, the widest label a record takes: format refuses 32.
const std::string ALT_F1 = "Alt and F1" + std::string(21, ' ');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HotKeyRecords, testing::Values(
    //          name               bytes                                     mask  scan  label
    RecordCase{"alt_f1",          "   8  59" + ALT_F1,                          8,  59, ALT_F1},
    RecordCase{"shift_alone",     "  10   0Alt and left Shift",                10,   0, "Alt and left Shift"},
    RecordCase{"left_aligned",    "4   68    Ctrl and F10",                     4,  68, "  Ctrl and F10"},
    RecordCase{"no_digits",       "abcd -x7" + ALT_F1,                          0,   0, ALT_F1},
    RecordCase{"signed",          "  +6  -1",                                   6, 0xFFFF, ""},
    RecordCase{"digits_then_text", " 4x9  67",                                  4,  67, ""},
    RecordCase{"line_ends",       "\n\t 2\n 59" + ALT_F1,                       2,  59, ALT_F1},
    RecordCase{"label_stops_at_0", "   4  66ab" + std::string(1, '\0') + "cd",  4,  66, "ab"},
    RecordCase{"short",           "  12",                                      12,   0, ""}
), [](const testing::TestParamInfo<RecordCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST(HotKeyRecord, IsWrittenAsTheProgramReadsIt) {
    // Formatting right-aligns each number in four columns and pads the label with blanks to 31, so
    // the record parses back to the same key.
    std::string record = config::format_hot_key_record({8, 59}, "Alt and F1");
    EXPECT_EQ(record, "   8  59" + ALT_F1);
    config::HotKeyRecord back = config::parse_hot_key_record(record);
    EXPECT_EQ(back.key.shift_mask, 8);
    EXPECT_EQ(back.key.scan_code, 59);
    EXPECT_THROW(config::format_hot_key_record({}, std::string(32, 'x')), std::invalid_argument);
}

// Path slots are set directly because no drive search or file-set build runs here.
class ReadHotKeys : public testing::Test {
protected:
    ReadHotKeys() {
        config::set_slot(rig.program.config.files.kys_path, "c:\\dravimol\\dravimol.kys");
        config::set_slot(rig.program.config.files.msg_path, "c:\\dravimol\\dravimol.msg");
    }
    rig::Rig rig;
};

// In file order the records are the pop-up, setup, remove and accent keys. Reading also sets
// auto_key_scan, and each key's label is printed after its banner message.
TEST_F(ReadHotKeys, TheDeliveredFileHoldsTheFourKeysAndPrintsTheirBannerLines) {
    EXPECT_EQ(rig.read_file("c/dravimol/dravimol.kys").size(), static_cast<std::size_t>(config::HOT_KEY_FILE_SIZE));
    rig.start([&] { config::read_hot_keys(rig.program); });
    ASSERT_TRUE(rig.finished());
    const config::HotKeys& keys = rig.program.config.hot_keys;
    auto key = [](const config::HotKey& k) { return std::to_string(k.shift_mask) + "/" + std::to_string(k.scan_code); };
    EXPECT_EQ(key(keys.popup_key), "6/0");
    EXPECT_EQ(key(keys.setup_key), "4/67");
    EXPECT_EQ(key(keys.remove_key), "4/68");
    EXPECT_EQ(key(keys.accent_key), "4/66");
    EXPECT_EQ(keys.auto_key_scan, 0x39);
    // Labels appear padded to the record's 31 columns, as they lie in the file.
    auto padded = [](std::string label) { return label + std::string(31 - label.size(), ' '); };
    EXPECT_EQ(rig.stdout_text(), " To look up a word please press " + padded("Left Shift and Ctrl together") + "\n\n" +
                                     " To change setup please press " + padded("Ctrl and F9") + "\n\n" +
                                     " To remove from memory please press " + padded("Ctrl and F10") + "\n\n" +
                                     " To change an accent or to change to/from a Russian keyboard\n" +
                                     " please press " + padded("Ctrl and F8") + "\n\n");
    // The key file and the message file read for the banners are both closed again.
    EXPECT_EQ(rig.pc.dos().open_count(), 0);
}

// Without the file, start-up ends with exit code 1 after message 56. auto_key_scan is never set.
TEST_F(ReadHotKeys, AMissingFileEndsTheProgramWithMessage56) {
    std::filesystem::remove(rig.host_path("c/dravimol/dravimol.kys"));
    rig.start([&] { config::read_hot_keys(rig.program); });
    EXPECT_EQ(rig.exit_code(), 1);
    EXPECT_EQ(rig.stdout_text(), "\n\n Error: \"dravimol.kys\" file is missing! \n\n\n");
    EXPECT_EQ(rig.program.config.hot_keys.auto_key_scan, 0);
}

// A damaged file whose record names no key (mask 0, scan code 0) would make every key
// open the window: start-up ends naming the key and the file. Any record with a
// shift flag or a scan code is a key, the shift keys alone included.
struct FileCase {
    const char* name;
    std::string bytes;
    const char* refused_key;  // nullptr: the file is taken
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

// One record per key, each labelled "Keys", in file order: pop-up, setup, remove, accent.
std::string records(std::initializer_list<config::HotKey> keys) {
    std::string file;
    for (config::HotKey key : keys) file += config::format_hot_key_record(key, "Keys");
    return file;
}

// Inherits the fixture so the key and message path slots are already set.
class HotKeyFiles : public ReadHotKeys, public testing::WithParamInterface<FileCase> {};

// An empty or all-'x' file reads 0/0 for the first record, the pop-up key. A file cut after three
// records leaves the accent key at 0/0. A shift mask alone or a scan code alone is accepted.
// Either way no file stays open.
TEST_P(HotKeyFiles, ARecordThatNamesNoKeyEndsStartUp) {
    const FileCase& c = GetParam();
    rig.write_file("c/dravimol/dravimol.kys", c.bytes);
    rig.start([&] { config::read_hot_keys(rig.program); });
    EXPECT_EQ(rig.pc.dos().open_count(), 0);
    // Accepted: reading returns normally and no exit code is set.
    if (!c.refused_key) {
        EXPECT_TRUE(rig.finished());
        EXPECT_FALSE(rig.exit_code().has_value());
        return;
    }
    EXPECT_EQ(rig.exit_code(), 1);
    EXPECT_TRUE(rig.stdout_text().ends_with("\n\n Error: the " + std::string(c.refused_key) +
                                            " key in \"c:\\dravimol\\dravimol.kys\" is no key (shift mask 0, "
                                            "scan code 0): the file is damaged \n\n\n"))
        << rig.stdout_text();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HotKeyFiles, testing::Values(
    FileCase{"empty",           "",                                                  "pop-up"},
    FileCase{"garbled",         std::string(config::HOT_KEY_FILE_SIZE, 'x'),        "pop-up"},
    FileCase{"last_record_cut", records({{6, 0}, {4, 67}, {4, 68}}),                 "accent"},
    FileCase{"setup_zeroed",    records({{6, 0}, {0, 0}, {4, 68}, {4, 66}}),        "setup"},
    FileCase{"shift_alone",     records({{10, 0}, {4, 67}, {4, 68}, {4, 66}}),      nullptr},
    FileCase{"scan_code_alone", records({{6, 0}, {0, 88}, {4, 68}, {4, 66}}),       nullptr}
), [](const testing::TestParamInfo<FileCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

}  // namespace
