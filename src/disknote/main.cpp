// disknote: shows the notice of the distribution in the terminal, scrolls it, and
// writes it to a file of the current directory on request. Takes no arguments but
// --help and --version.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "disknote/disknote_state.h"
#include "disknote/notice_viewer.h"
#include "disknote/save_notice.h"
#include "disknote/terminal_front.h"
#include "pc/pc.h"
#include "terminal/terminal_mode.h"

namespace {

constexpr char USAGE[] =
    "Usage: disknote\n"
    "       disknote --version\n"
    "\n"
    "Shows the notice of the dravimol distribution in this terminal. The arrow keys,\n"
    "PgUp, PgDn, Home and End move; T writes the notice to a file of the current\n"
    "folder; Esc leaves. See disknote(1).\n";

// Answers --help and --version; false (with the exit code) when the program is not to run.
bool read_arguments(int argc, char** argv, int& exit_code) {
    if (argc < 2) return true;
    bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    bool version = std::strcmp(argv[1], "--version") == 0;
    exit_code = (help || version) && argc == 2 ? 0 : 2;
    if (version && argc == 2) std::puts("disknote " DRAVIMOL_VERSION);
    else std::fputs(USAGE, exit_code ? stderr : stdout);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (int exit_code = 0; !read_arguments(argc, argv, exit_code)) return exit_code;
    pc::Pc machine("");
    machine.dos().mount(disknote::FILE_DRIVE, std::filesystem::current_path().string());
    machine.set_speaker_sink([] { [[maybe_unused]] ssize_t n = ::write(STDOUT_FILENO, "\a", 1); });
    disknote::Disknote viewer(machine, disknote::delivered_notice_block());

    terminal::TerminalMode mode(STDIN_FILENO, STDOUT_FILENO);
    disknote::TerminalFront front(STDIN_FILENO, STDOUT_FILENO, mode);
    machine.set_event_source(&front);
    try {
        disknote::run_disknote(viewer);
    } catch (const pc::ProgramEnded&) {
        // the end of input
    }
    return 0;
}
