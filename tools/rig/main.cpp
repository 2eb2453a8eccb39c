// dravimol-rig: runs the program on the emulated PC with a small editor in the
// foreground, driven by a script read from standard input.
//   dravimol-rig [--drives DIR]
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "pc/pc.h"
#include "program/program.h"
#include "rig/drive_root.h"
#include "rig/program_side.h"
#include "rig/runner.h"
#include "rig/script_command.h"

namespace {

constexpr std::string_view USAGE = "usage: dravimol-rig [--drives DIR] < SCRIPT\n";

// Takes the folder of --drives, if any; false when the arguments are wrong.
bool parse_arguments(int argc, char** argv, std::optional<std::filesystem::path>& drives) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg != "--drives" || i + 1 >= argc || drives) return false;
        drives = argv[++i];
    }
    return true;
}

script_rig::DriveRoot drive_root(const std::optional<std::filesystem::path>& drives) {
    if (drives) return script_rig::DriveRoot::given(*drives);
    return script_rig::DriveRoot::with_distribution(
        script_rig::distribution_beside(std::filesystem::read_symlink("/proc/self/exe")));
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> drives;
    if (!parse_arguments(argc, argv, drives)) {
        std::cerr << USAGE;
        return script_rig::EXIT_BAD_SCRIPT;
    }
    try {
        script_rig::DriveRoot root = drive_root(drives);
        pc::Pc machine(root.path().string());
        Program program(machine);
        return script_rig::run_rig(program, script_rig::program_side(), std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "dravimol-rig: " << e.what() << "\n";
        return script_rig::EXIT_FAILED;
    }
}
