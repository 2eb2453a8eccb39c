// Finding the install drive and building the file set.
#include "config/install_directory.h"

#include <string>

#include "config/config_state.h"
#include "program/machine.h"

namespace config {

// Appending starts at the slot's current terminating zero. The at + 1 check keeps the last byte
// free for the new zero, so any text that does not fit is dropped instead of written past the
// slot.
void append_to_slot(PathSlot& slot, std::string_view text) {
    std::size_t at = slot_text(slot).size();
    for (char c : text) {
        if (at + 1 >= slot.size()) break;
        slot[at++] = c;
    }
    slot[at] = '\0';
}

void set_slot(PathSlot& slot, std::string_view text) {
    slot[0] = '\0';
    append_to_slot(slot, text);
}

namespace {

// An empty file passes without a read. Any other file must give up its first byte.
void ensure_readable(Program& p, std::string_view path) {
    pc::FileHandle handle = machine_of(p).dos().open(path, pc::OpenMode::read);
    char byte = 0;
    bool readable = handle != pc::INVALID_HANDLE &&
                    (machine_of(p).dos().length(handle) == 0 || machine_of(p).dos().read(handle, &byte, 1) == 1);
    machine_of(p).dos().close(handle);
    if (readable) return;
    machine_of(p).write_stdout(UNREADABLE_SETTINGS_TEXT);
    machine_of(p).terminate(1);
}

}  // namespace

// Each miss moves install_drive on by one and rewrites only the first character of ini_path, so
// that path must begin with its drive letter. After DRIVE_ATTEMPTS misses, install_drive stands 30
// past its default.
void find_install_drive(Program& p) {
    Config& c = config_of(p);
    for (int attempt = 0; attempt < DRIVE_ATTEMPTS; ++attempt) {
        if (machine_of(p).dos().exists(slot_text(c.files.ini_path))) {
            ensure_readable(p, slot_text(c.files.ini_path));
            return;
        }
        c.install_drive = static_cast<char>(c.install_drive + 1);
        c.files.ini_path[0] = c.install_drive;
    }
    machine_of(p).write_stdout(MISSING_SETTINGS_TEXT);
    machine_of(p).terminate(1);
}

// This value is reached only when the search loop runs out, because a found drive returns before
// the increment.
bool install_drive_missing(const Program& p) {
    return config_of(p).install_drive == static_cast<char>(Config{}.install_drive + DRIVE_ATTEMPTS);
}

std::optional<char> settings_drive(const pc::DriveMap& drives) {
    std::string path(INI_PATH_START);
    for (char letter = 'c'; letter <= 'z'; ++letter) {
        path[0] = letter;
        if (drives.existing(path)) return letter;
    }
    return std::nullopt;
}

void copy_drive_to_slots(Program& p) {
    FileSet& f = config_of(p).files;
    for (PathSlot* slot : {&f.ndx_path, &f.rec_path, &f.sfx_path, &f.sbs_path, &f.hlp_path, &f.grammar_path,
                           &f.kys_path, &f.msg_path, &f.font_path})
        (*slot)[0] = config_of(p).install_drive;
}

// The need for a backslash is judged from ndx_path alone, but the backslash is appended to all
// nine slots, so they must hold the same directory text. Only msg, hlp and kys then get a file
// name.
void build_file_set(Program& p) {
    FileSet& f = config_of(p).files;
    std::string_view directory = slot_text(f.ndx_path);
    if (directory.empty() || directory.back() != '\\') {
        for (PathSlot* slot : {&f.ndx_path, &f.rec_path, &f.sfx_path, &f.sbs_path, &f.hlp_path, &f.grammar_path,
                               &f.kys_path, &f.msg_path, &f.font_path})
            append_to_slot(*slot, "\\");
    }
    append_to_slot(f.msg_path, "dravimol.msg");
    append_to_slot(f.hlp_path, "dravimol.hlp");
    append_to_slot(f.kys_path, "dravimol.kys");
}

}  // namespace config
