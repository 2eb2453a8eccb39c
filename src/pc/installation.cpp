// Finding the running program and its delivered files.
#include "pc/installation.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace pc {

std::string running_program() {
    std::error_code ec;
    // Resolving /proc/self/exe gives the program's real path on Linux; failure yields an empty
    // string.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::optional<std::string> delivered_folder(const std::string& program_path) {
    std::error_code ec;
    fs::path here = fs::absolute(program_path, ec).parent_path();
    // Candidates are tried in order. With the program in /opt/x/bin, /opt/x/bin/../share/dravimol
    // is tried first and lexically_normal returns it as /opt/x/share/dravimol.
    for (const fs::path& candidate : {here.parent_path() / "share" / "dravimol", here / "dist" / "dravimol",
                                      here.parent_path() / "dist" / "dravimol"})
        if (fs::is_regular_file(candidate / "dravimol.ini", ec)) return candidate.lexically_normal().string();
    return std::nullopt;
}

}  // namespace pc
