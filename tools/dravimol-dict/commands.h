// The commands of dravimol-dict. Each lives in its own cmd_*.cpp; main.cpp lists
// them in its command table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravimol_dict {

// Exit code of a command that found the dictionary locked by another program for
// longer than a moment: nothing was done, and the command can be run again.
constexpr int EXIT_BUSY = 3;

// The arguments of one command, after the command's name.
struct Arguments {
    std::vector<std::string> words;  // in order, the global options taken out
    std::optional<std::string> dir;  // --dir DIR: a dictionary folder of the host
    bool no_install = false;         // --no-install: a drive root without settings gets no delivered files
    std::string executable;          // path of this program
};

struct Command {
    const char* name;
    const char* usage;    // the arguments, for --help
    const char* summary;  // one line
    const char* details;  // further lines of help, or ""
    int (*run)(const Arguments& arguments);
};

int run_import(const Arguments& arguments);
int run_install(const Arguments& arguments);
int run_table(const Arguments& arguments);
int run_lookup(const Arguments& arguments);
int run_export(const Arguments& arguments);
int run_check(const Arguments& arguments);
int run_freedict(const Arguments& arguments);

}  // namespace dravimol_dict
