// OSC 52 with its text in base64, and tmux's set-buffer.
#include "host/clipboard.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host {
namespace {

// Takes the input three bytes at a time into a 24-bit group and writes four 6-bit digits from it.
// A short last group is padded with zero bytes, and its unused digits become '='. For example, "M"
// (4Dh) gives group 4D0000h, digits 19 and 16, so "TQ==". Empty input gives an empty string.
std::string base64(std::string_view bytes) {
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        std::uint32_t group = 0;
        std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // A group of count bytes fills count+1 digits, so one leftover byte gives two digits and
        // "==", and two bytes give three digits and "=".
        for (std::size_t i = 0; i < 4; ++i) out += i <= count ? DIGITS[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return out;
}

}  // namespace

// The selection is "c" and the sequence ends with BEL.
std::string clipboard_sequence(std::string_view text) { return "\x1b]52;c;" + base64(text) + "\x07"; }

bool set_tmux_buffer(std::string_view text) {
    // Outside tmux no process is started.
    if (std::getenv("TMUX") == nullptr) return false;
    // A mutable copy gives argv a NUL-terminated buffer, and "--" keeps text that begins with '-'
    // from being read as an option.
    std::string argument(text);
    std::vector<char*> argv = {const_cast<char*>("tmux"), const_cast<char*>("set-buffer"), const_cast<char*>("--"),
                               argument.data(), nullptr};
    // tmux's own words would land on the picture: they go nowhere.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, "tmux", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) return false;
    int status = 0;
    // Retries only when a signal interrupted the wait.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A tmux killed by a signal or exiting nonzero counts as failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace host
