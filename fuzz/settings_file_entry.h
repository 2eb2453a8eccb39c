// The one entry through which the fuzzer and the regression test feed arbitrary bytes
// to the settings reader and writer as dravimol.ini.
#pragma once

#include <cstddef>
#include <cstdint>

namespace settings_file_fuzz {

// Writes the bytes as c:\dravimol\dravimol.ini and reads it with read_settings and
// read_charset_digit, then appends a dictionary name and writes the settings back,
// reading the file again after each. Aborts when more than one mode is on, the beep
// is on without the automatic mode, the list count or the active name differ from
// the file's bytes, a name appended is not read back as the list's new last entry,
// the settings written do not read back, or the file stays open. Returns 0.
int run_settings_file(const std::uint8_t* data, std::size_t size);

}  // namespace settings_file_fuzz
