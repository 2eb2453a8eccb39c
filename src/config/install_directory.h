// The install directory: the search for the drive that holds the settings file,
// and the file set built from it.
#pragma once

#include <optional>
#include <string_view>

#include "config/config_state.h"
#include "pc/drive_map.h"

struct Program;

namespace config {

constexpr int DRIVE_ATTEMPTS = 30;  // c to z, then six codes after z that name no drive
constexpr std::string_view MISSING_SETTINGS_TEXT = "\n Error: \"dravimol.ini\" file is missing!\n\n";
// A settings file that is there but cannot be read ends the program as well: its
// settings would otherwise silently read as blanks.
constexpr std::string_view UNREADABLE_SETTINGS_TEXT = "\n Error: \"dravimol.ini\" file cannot be read!\n\n";

// Text appended to a slot, cut at the slot's 24 characters.
void append_to_slot(PathSlot& slot, std::string_view text);
void set_slot(PathSlot& slot, std::string_view text);

// Finds the drive whose \dravimol holds dravimol.ini; sets install_drive and
// ini_path. Ends the program with exit code 1 when no drive holds it.
void find_install_drive(Program& p);

// Whether find_install_drive went through every drive and none held the settings
// file (it ended the program then).
bool install_drive_missing(const Program& p);

// The drive whose \dravimol holds the settings file, the first from c to z, looked
// up on a drive root outside a running program (the tools, a first start).
std::optional<char> settings_drive(const pc::DriveMap& drives);

// Writes install_drive into the first character of the nine slots other than ini_path.
void copy_drive_to_slots(Program& p);

// Completes the slots of the directory and of the program's own files.
void build_file_set(Program& p);

}  // namespace config
