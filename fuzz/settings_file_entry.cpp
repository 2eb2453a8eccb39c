// Arbitrary bytes as the settings file, read and written through the emulated PC's
// DOS files by the settings reader and writer.
#include "settings_file_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "config/install_directory.h"
#include "config/settings_file.h"
#include "dos_file.h"
#include "drive_root.h"
#include "pc/pc.h"
#include "program/program.h"

namespace settings_file_fuzz {
namespace {

// The file is written at this path before each run, and the settings reader and writer are pointed
// at it through the program's path slot rather than told it here.
constexpr const char* INI_PATH = "c:\\dravimol\\dravimol.ini";
constexpr const char* NEW_NAME = "fuzzname";
constexpr std::uint16_t MAX_COUNTED = 32767;  // the reader stops counting here
constexpr int LARGEST_WRITTEN_NUMBER = 999;   // dict_number + 1 in the 3-character field

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "settings file fuzz: %s\n", what);
    std::abort();
}

// The file's bytes at offset; bytes past its end read as blanks.
std::string bytes_at(const std::string& file, std::int32_t offset, std::int32_t count) {
    // Example: bytes_at("ab", 1, 3) gives "b" followed by two blanks, since offsets 2 and 3 lie
    // past the end.
    std::string out(static_cast<std::size_t>(count), ' ');
    for (std::int32_t i = 0; i < count; ++i)
        if (static_cast<std::size_t>(offset + i) < file.size())
            out[static_cast<std::size_t>(i)] = file[static_cast<std::size_t>(offset + i)];
    return out;
}

// Counts list entries from entry 0 while each entry's first byte is not a blank, so a file too
// short to reach entry 0 counts 0 entries.
std::uint16_t entries_listed(const std::string& file) {
    std::uint16_t n = 0;
    while (n < MAX_COUNTED && bytes_at(file, config::list_entry_offset(n), 1)[0] != ' ') ++n;
    return n;
}

// Reads the file's whole current contents from the emulated drive, and closes it again so the
// open-count checks that follow stay balanced; a negative length reads as an empty file.
std::string read_back(pc::Pc& machine) {
    pc::FileHandle file = machine.dos().open(INI_PATH, pc::OpenMode::read);
    std::string bytes(static_cast<std::size_t>(std::max(machine.dos().length(file), 0)), '\0');
    machine.dos().read(file, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    machine.dos().close(file);
    return bytes;
}

void check_closed(pc::Pc& machine) {
    if (machine.dos().open_count() != 0) fail("the settings file stays open");
}

// Reads the settings as start-up does and checks them against the file's bytes.
config::ListEntry read_and_check(Program& p, const std::string& file) {
    const config::ListEntry name = config::read_settings(p);
    config::read_charset_digit(p);
    // Checked after both reads, so a handle left open by either one is caught.
    check_closed(p.pc);
    const config::Config& c = p.config;
    // The modes are bytes, so this sum also exceeds 1 when a single mode holds a value above 1.
    if (c.dict_mode + c.auto_mode + c.text_mode > 1) fail("more than one mode is on");
    if (c.auto_beep && !c.auto_mode) fail("the beep is on without the automatic mode");
    if (c.dict_count != entries_listed(file)) fail("the list count differs from the file");
    if (name[config::NAME_FIELD_WIDTH] != '\0') fail("the active name is not terminated");
    // All NAME_FIELD_WIDTH bytes of the entry are compared, blanks included, so the returned name
    // must keep the field's padding.
    if (c.dict_number >= 0 && bytes_at(file, config::list_entry_offset(c.dict_number), config::NAME_FIELD_WIDTH) !=
                                  std::string(name.data(), config::NAME_FIELD_WIDTH))
        fail("the active name differs from its entry in the file");
    return name;
}

void append_and_check(Program& p) {
    const std::uint16_t count = p.config.dict_count;
    // At MAX_COUNTED the reader cannot count one more entry, so an appended name could not be
    // checked; a refused append ends the step with no checks.
    if (count >= MAX_COUNTED) return;
    if (config::append_dictionary_name(p, NEW_NAME) != config::NameAppend::added) return;
    check_closed(p.pc);
    const std::string file = read_back(p.pc);
    if (p.config.dict_count != count + 1 || p.config.dict_number != count) fail("the new name is not the active one");
    // Rereading reloads p.config from the new bytes; the count must then still be count + 1, so
    // the list must end right after the new entry.
    read_and_check(p, file);
    if (p.config.dict_count != count + 1) fail("the appended name does not end the list");
    if (bytes_at(file, config::list_entry_offset(count), config::NAME_FIELD_WIDTH) != NEW_NAME)
        fail("the appended name does not read back");
}

void write_and_check(Program& p) {
    // Kept as a copy because read_and_check overwrites p.config.
    const config::Config before = p.config;
    config::write_settings(p);
    check_closed(p.pc);
    read_and_check(p, read_back(p.pc));
    if (p.config.dict_mode != before.dict_mode || p.config.auto_mode != before.auto_mode ||
        p.config.text_mode != before.text_mode)
        fail("the modes written do not read back");
    // Example: dict_number 998 is written as 999 and must read back, while 999 would need 1000 and
    // is not checked.
    if (before.dict_number + 1 <= LARGEST_WRITTEN_NUMBER && p.config.dict_number != before.dict_number)
        fail("the dictionary number written does not read back");
}

}  // namespace

// The drive and machine persist across runs, while each run rewrites the file and builds a fresh
// Program.
int run_settings_file(const std::uint8_t* data, std::size_t size) {
    static fuzz_support::DriveRoot root("dravimol-settings-fuzz", "dravimol");
    static pc::Pc machine(root.path());
    const std::string file(reinterpret_cast<const char*>(data), size);
    if (!fuzz_support::write_dos_file(machine, INI_PATH, data, size)) fail("the settings file cannot be made");

    auto program = std::make_unique<Program>(machine);
    read_and_check(*program, file);
    // Appending works on the configuration just read, and the write that follows saves the
    // appended state.
    append_and_check(*program);
    write_and_check(*program);
    return 0;
}

}  // namespace settings_file_fuzz
