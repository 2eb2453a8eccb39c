// Installing the delivered files on a first start, through dravimol-dict install.
#include "host/first_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "config/install_directory.h"
#include "pc/drive_map.h"
#include "pc/installation.h"

extern char** environ;

namespace host {
namespace {

// The '=' is part of the prefix, so a longer variable name that only begins with DRAVIMOL_DRIVES
// is not matched.
constexpr char DRIVES_VARIABLE[] = "DRAVIMOL_DRIVES=";

// Runs the tool's install from the delivered folder into root, its report left
// unprinted; true when it succeeded.
bool run_install(const std::string& tool, const std::string& delivered, const std::string& root) {
    std::vector<std::string> words = {tool, "install", "--from", delivered};
    std::vector<std::string> settings = {std::string(DRIVES_VARIABLE) + root};
    // The child gets the parent's environment with every DRAVIMOL_DRIVES entry replaced by one
    // naming root, so the tool installs into the same root this program uses.
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, DRIVES_VARIABLE, sizeof DRIVES_VARIABLE - 1) != 0) settings.emplace_back(*entry);
    // These pointers point into words and settings, which must stay alive and unchanged until
    // posix_spawn returns.
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    for (std::string& setting : settings) envp.push_back(setting.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is silenced, so the tool's errors on stderr still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // tool is a full path beside the program, so no PATH search is needed.
    int failed = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void install_on_first_start(const std::string& root) {
    // If a drive already holds the settings file, there is nothing to install.
    if (config::settings_drive(pc::DriveMap(root))) return;
    std::string program = pc::running_program();
    if (program.empty()) return;
    auto delivered = pc::delivered_folder(program);
    std::error_code ec;
    // The tool is looked for only in the running program's own directory.
    std::string tool = (std::filesystem::path(program).parent_path() / "dravimol-dict").string();
    if (!delivered || !std::filesystem::is_regular_file(tool, ec)) return;
    if (!run_install(tool, *delivered, root)) return;
    // The line is printed only if c:\dravimol exists after the install.
    if (auto folder = pc::DriveMap(root).existing("c:\\dravimol"))
        std::printf("dravimol: first start: the delivered files are now in %s\n", folder->c_str());
}

}  // namespace host
