// Replacing a set of files in one host folder all or nothing. New contents are
// written to fresh temporary files (created exclusively, never through a link), made
// lasting, and then renamed into place under a marker file that lists the renames:
// a run killed part-way leaves the marker, and whoever next opens the set completes
// the renames before reading anything, so the set is always wholly old or wholly new.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// A temporary file of a run: "<final name>.part<pid>-XXXXXX" beside the final file.
struct TemporaryFile {
    std::string path;   // the new file, written and made lasting
    std::string error;  // empty when written
};

// Writes bytes into a new temporary file for final_path, in final_path's folder.
TemporaryFile write_temporary(const std::string& final_path, std::string_view bytes);

struct Rename {
    std::string from;  // a temporary file of this run
    std::string to;    // its final path, in the same folder
};

// Records the renames in marker_path, makes the record lasting, renames and removes
// the marker. The caller holds the set's exclusive lock. Empty when done, else why not.
std::string replace_files(const std::string& marker_path, const std::vector<Rename>& renames);

// Completes the renames that a marker left behind by a killed run lists (those whose
// temporary file is still there) and removes it. True when a marker was found.
bool finish_replacement(const std::string& marker_path);

// Removes the temporary files of runs that have ended (their process is gone) whose
// names begin with prefix (letter case aside) in folder.
void remove_leftovers(const std::string& folder, std::string_view prefix);

// An existing file at path that this user may not write: nobody may (no write
// permission bits, the DOS read-only attribute) or this user may not. A rename over
// it would replace it all the same, so writers ask first.
bool read_only_file(const std::string& path);

// Test hook: the step of replace_files after which the run kills itself, from
// $DRAVIMOL_STOP_AT_STEP (1 marker written, 2.. after each rename, then marker gone).
std::optional<int> stop_step();

}  // namespace pc
