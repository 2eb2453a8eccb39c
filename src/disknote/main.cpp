// disknote: shows the notice of the distribution in the terminal, scrolls it, and
// writes it to a file of the current directory on request. Takes no arguments.
#include <filesystem>

#include <unistd.h>

#include "disknote/disknote_state.h"
#include "disknote/notice_viewer.h"
#include "disknote/save_notice.h"
#include "disknote/terminal_front.h"
#include "pc/pc.h"
#include "terminal/terminal_mode.h"

int main() {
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
